/*
 * Builds the benchmark request and gives the hand-written recompute it is measured against.
 * FillSites grows a fresh project to the wanted number of sites, sets eight consumptions per site
 * that differ with the site index, and recomputes once. FloorRecompute then walks the parsed copy
 * of the saved document. For each site it totals both buildings, derives the five results from
 * those totals and the electricity cells, writes them back as text and sums the project totals.
 * FloorRead and FloorWrite are the only ways it touches cell values, and both go through the
 * "ValueDouble" child of a cell.
 */
#pragma once
// The request the submission benchmarks measure, and the floor of its recompute: the same reads and writes done
// straight on the parser's tree.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "XJ.EE.TIV.MOR.Project.h"

namespace bench {

// A new request of `sites` sites with the eight consumptions of each, recomputed once.
inline void FillSites(TXJMORProject& project, int sites)
{
    project.InitNewProject(false);
    // Appended straight to the list: AddSite recomputes the totals at every addition.
    const auto list = project.Projet()->Get_SiteMain()->Get_Site();
    // The loop counts from 1, so the list is expected to hold one site already after
    // InitNewProject; indices 0 to sites−1 are then filled below.
    for (int i = 1; i < sites; ++i) list->Add()->Get_Nom()->Set_Value("Site " + std::to_string(i + 1));
    for (int i = 0; i < sites; ++i) {
        const auto c = project.Site(i)->Get_Consommation();
        const auto avant = c->Get_BatimentAvant();
        const auto apres = c->Get_BatimentApres();
        // Values grow with the index so sites differ. Site 2 gives 524796.5 before and 352694
        // after.
        avant->Get_Electricite()->Set_ValueDouble(400000 + 137 * i);
        avant->Get_GazNaturel()->Set_ValueDouble(120000 + 11 * i);
        avant->Get_Propane()->Set_ValueDouble(3000);
        avant->Get_Mazout()->Set_ValueDouble(1500.5);
        apres->Get_Electricite()->Set_ValueDouble(250000 + 97 * i);
        apres->Get_GazNaturel()->Set_ValueDouble(100000);
        apres->Get_Propane()->Set_ValueDouble(2500);
        apres->Get_Mazout()->Set_ValueDouble(0);
    }
    project.RecalculateAid();
}

// A missing cell or value reads as 0: pugixml gives an empty text, and a failed from_chars leaves
// v untouched.
inline double FloorRead(pugi::xml_node cell)
{
    const char* t = cell.child("ValueDouble").text().get();
    double v = 0;
    std::from_chars(t, t + std::strlen(t), v);
    return v;
}

inline void FloorWrite(pugi::xml_node cell, double v)
{
    char buf[32];
    // One byte is kept back for the terminator that text().set needs.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, v);
    *r.ptr = '\0';
    pugi::xml_node n = cell.child("ValueDouble");
    // A cell without a value gets one appended. A missing cell stays a null node, and writes to it
    // do nothing.
    if (!n) n = cell.append_child("ValueDouble");
    n.text().set(buf);
}

inline double FloorBuildingTotal(pugi::xml_node b)
{
    const double t = FloorRead(b.child("Electricite")) + FloorRead(b.child("GazNaturel")) +
        FloorRead(b.child("Propane")) + FloorRead(b.child("Mazout"));
    FloorWrite(b.child("Total"), t);
    return t;
}

inline void FloorRecompute(pugi::xml_document& d)
{
    pugi::xml_node projet = d.child("MOR").child("Projet");
    std::int64_t elec = 0, before = 0, adm = 0;
    double aid = 0;
    for (pugi::xml_node s = projet.child("SiteMain").child("Site"); s; s = s.next_sibling("Site")) {
        pugi::xml_node c = s.child("Consommation");
        pugi::xml_node av = c.child("BatimentAvant"), ap = c.child("BatimentApres");
        // For site 2: e = 400274 − 250194 = 150080 and b = 524796.5 − 352694 = 172102.5. So a =
        // 150080, r ≈ 28.6 and x ≈ 15008 + 6438 ≈ 21446.
        const double tAv = FloorBuildingTotal(av), tAp = FloorBuildingTotal(ap);
        const double eAv = FloorRead(av.child("Electricite"));
        const double e = eAv - FloorRead(ap.child("Electricite"));
        const double b = tAv - tAp;
        // Savings are capped by the building's savings and never go negative.
        const double a = std::max(0.0, std::min(e, b));
        // A building with no consumption before gets a relative saving of 0 rather than a division
        // by zero.
        const double r = tAv != 0 ? a / tAv * 100 : 0;
        const double x = 0.10 * a + 0.15 * std::min(a, a * r / 100);   // same amount of arithmetic
        FloorWrite(c.child("EconomiesElectrique"), e);
        FloorWrite(c.child("EconomiesBatiment"), b);
        FloorWrite(c.child("EconomiesAdmissibles"), a);
        FloorWrite(c.child("EconomiesRelatives"), r);
        FloorWrite(c.child("AppuiFinancier"), x);
        // Each site is rounded before it is added, so two sites of 0.5 give 2, not the 1 a rounded
        // sum would give.
        elec += std::llround(e);
        before += std::llround(eAv);
        adm += std::llround(a);
        aid += x;
    }
    // The project totals come after the loop, so each is written once per recompute.
    FloorWrite(projet.child("AppuiFinancierTotal"), aid);
    FloorWrite(projet.child("EconomiesAdmissibleTotal"), double(adm));
    FloorWrite(projet.child("EconomiesElectriqueTotal"), double(elec));
    FloorWrite(projet.child("ConsommationTotaleElectriqueAvant"), double(before));
}

}   // namespace bench
