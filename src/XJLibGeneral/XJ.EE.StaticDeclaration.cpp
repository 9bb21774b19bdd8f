/*
 * Gives the unknown-vocation exception a fixed French default message.
 */
#include "XJ.EE.StaticDeclaration.h"

Ex_VocationNotFound::Ex_VocationNotFound() : plat::Exception("Numéro de vocation invalide!") {}
