#pragma once
// The refusals of an open as the user reads them, each naming the file: every layer that opens a document shows
// the same words.
#include <string>

inline std::string ReadRefusedText(const std::string& File)
{
    return "Le fichier « " + File + " » ne peut pas être lu : l'accès en lecture est refusé.";
}

inline std::string NotRegularFileText(const std::string& File)
{
    return "« " + File + " » n'est pas un fichier de projet ordinaire : il ne peut pas être ouvert.";
}

// Size as the text gives it ("513 Mo").
inline std::string TooLargeText(const std::string& File, const std::string& Size)
{
    return "Le fichier « " + File + " » est trop volumineux (" + Size +
        ") pour être un fichier de projet : il ne peut pas être ouvert.";
}

// A read that the disk failed (EIO).
inline std::string DiskFailsText(const std::string& File)
{
    return "Le fichier « " + File +
        " » ne peut pas être lu : erreur d'entrée-sortie : le disque ou le partage est peut-être défaillant "
        "(erreur du système n° 5).";
}

inline std::string NoMemoryText(const std::string& File)
{
    return "Le fichier « " + File + " » ne peut pas être ouvert : la mémoire manque pour le lire.";
}
