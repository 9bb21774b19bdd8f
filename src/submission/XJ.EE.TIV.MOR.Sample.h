#pragma once
// The sample request that ships beside the program: two sites, the reference and the proposed building of
// each filled as the main window fills them (each entry written, then the building's total, then the aid),
// saved through the request's own life cycle so that it always opens in the version that wrote it.
#include <array>
#include <string>
#include <vector>

class TMORProjectLifeCycle;

// One site of the sample. The energies are in the order of the window's rows: electricity, natural gas,
// propane, fuel oil (kWh and kWh equivalent).
struct TMORSampleSite {
    std::string Nom;
    std::string Adresse1;
    std::string Ville;
    std::string CodePostal;
    double Superficie = 0;
    std::array<double, 4> Avant{};   // the reference building
    std::array<double, 4> Apres{};   // the proposed building
};

inline constexpr const char* MORSampleFileNumber = "ABC1-01234";
inline constexpr const char* MORSampleTitle = "Projet exemple : deux sites";

const std::vector<TMORSampleSite>& MORSampleSites();

// A new request (new construction) in LifeCycle, filled with the sample, saved as FileName. Raises
// plat::Exception with the cause when no project can be made or the file cannot be written.
void WriteMORSampleProject(TMORProjectLifeCycle& LifeCycle, const std::string& FileName);
