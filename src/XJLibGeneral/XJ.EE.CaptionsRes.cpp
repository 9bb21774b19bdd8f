/*
 * Defines the built-in caption constants, each a TXJCaption holding its French text, and a
 * compile-time table that pairs each constant's identifier, spelled as a string, with the
 * constant's address. InitCaptionsRes first logs this unit's version line, then passes every row
 * of the table, in table order, to the localizer's AddRessString. BuiltInCaptionCount reports how
 * many rows the table has. The definitions and the table are kept in step by hand: a caption
 * defined without a row is neither passed to the localizer nor counted, and a row whose name
 * string is misspelled is passed under that misspelled name.
 */
#include "XJ.EE.CaptionsRes.h"

#include <iterator>

#include "Brel.Debug.h"
#include "XJ.Localization.h"

// Texts not quoted anywhere are derived from their names: words split at capitals.

const TXJCaption STRBeta{"Beta"};
// The text is quoted here, so it does not follow the name rule: the name has an underscore and
// shortened words, and the space before the question mark belongs to the text.
const TXJCaption STRMsgConf_ReinitialiserValeurDefaut{"Réinitialiser à la valeur par défaut ?"};
const TXJCaption STRAbsolue{"Absolue"};
const TXJCaption STRAccumulateurThermique{"Accumulateur thermique"};
const TXJCaption STRAction{"Action"};
const TXJCaption STRAdaptationPourTorva{"Adaptation pour torva"};
const TXJCaption STRAffichage{"Affichage"};
const TXJCaption STRAffichageDesProfils{"Affichage des profils"};
const TXJCaption STRAfficher{"Afficher"};
const TXJCaption STRAfficherListeDesMessages{"Afficher liste des messages"};
const TXJCaption STRAfinDePouvoirSoumettreUn{"Afin de pouvoir soumettre un"};
const TXJCaption STRAggrGat{"Aggr gat"};
const TXJCaption STRAide{"Aide"};
// Differs from STRAide only by the three trailing dots. Callers pick one or the other by
// identifier, so swapping them changes only the dots shown.
const TXJCaption STRAide1{"Aide..."};
const TXJCaption STRAideLaCorrectionDesKwh{"Aide la correction des kwh"};
// Takes two string arguments, in this order. For example, "Zone" and "Murs" give "Aide sur : Zone
// ==> Murs", and the four spaces before the arrow are kept as written.
const TXJCaption STRAideSur{"Aide sur : %s    ==> %s"};
const TXJCaption STRAideSynchrone{"Aide synchrone"};
const TXJCaption STRAirNeuf{"Air neuf"};
const TXJCaption STRAirNeufDesZones{"Air neuf des zones"};
const TXJCaption STRAjout{"Ajout"};
const TXJCaption STRAjouter{"Ajouter"};
const TXJCaption STRAjouterUneZoneFonctionnelle{"Ajouter une zone fonctionnelle"};
const TXJCaption STRAjouterUnSystMeCvcaAu{"Ajouter un syst me cvca au"};
// STRAjoutUnHoraire and STRAjoutUnHoraire1 hold the same text but are two objects with two table
// rows, so each is passed to the localizer under its own name.
const TXJCaption STRAjoutUnHoraire{"Ajout un horaire"};
const TXJCaption STRAjoutUnHoraire1{"Ajout un horaire"};
const TXJCaption STRAjustementSelonLesTemp{"Ajustement selon les temp"};
const TXJCaption STRAlimentation{"Alimentation"};
const TXJCaption STRAlimentationIndirecte{"Alimentation indirecte"};
const TXJCaption STRAllerLaDescription{"Aller la description"};
const TXJCaption STRAnalyseDeProfils{"Analyse de profils"};
const TXJCaption STRAnalyseExeEstPasPrSent{"Analyse exe est pas pr sent"};
const TXJCaption STRAnalyseHoraire{"Analyse horaire"};
const TXJCaption STRAnneeMoisJourHeureMin{"Annee mois jour heure min"};
const TXJCaption STRAnnuler{"Annuler"};
// Same text as STRAnnuler, yet a separate object with its own row; editing one leaves the other
// unchanged.
const TXJCaption STRAnnuler1{"Annuler"};
const TXJCaption STRAntiCondensation{"Anti condensation"};
const TXJCaption STRAppelDePuissance{"Appel de puissance"};
const TXJCaption STRAppelsDePuissanceDe{"Appels de puissance de"};
const TXJCaption STRAppelsDePuissanceObtenusPar{"Appels de puissance obtenus par"};
const TXJCaption STRArchType{"Arch type"};
const TXJCaption STRAssurezVousQueLeTiment{"Assurez vous que le timent"};
const TXJCaption STRAtbzones{"Atbzones"};
const TXJCaption STRAttentionIlEstPossibleQue{"Attention il est possible que"};
const TXJCaption STRAttentionLesSultatsDe{"Attention les sultats de"};
const TXJCaption STRAu{"Au"};
const TXJCaption STRAucun{"Aucun"};
const TXJCaption STRAucunContact{"Aucun contact"};
// The quoted text goes past what the name gives: it keeps the accent and ends with a space and an
// exclamation mark.
const TXJCaption STRAucunDocumentDeCharg{"Aucun document de chargé !"};
const TXJCaption STRAucune{"Aucune"};
const TXJCaption STRAucune1{"Aucune"};
// The name stops at "Additionnelle"; the text adds a final word and a period, so it cannot be
// rebuilt from the name.
const TXJCaption STRAucuneAideAdditionnelle{"Aucune aide additionnelle disponbile."};
const TXJCaption STRAucunFichierOuvert{"Aucun fichier ouvert"};
const TXJCaption STRAucunProblMe{"Aucun probl me"};
const TXJCaption STRAucunStreamOriginal{"Aucun stream original"};
const TXJCaption STRAucunSystMe{"Aucun syst me"};
const TXJCaption STRAucunTypeNeCorrespondAux{"Aucun type ne correspond aux"};
const TXJCaption STRAutrePrCisez{"Autre pr cisez"};
const TXJCaption STRAutres{"Autres"};
// Listed after STRAutres here and at the same place in the table; the table follows the order of
// these definitions, so a new caption's row is easiest to check when it goes at the matching
// position.
const TXJCaption STRAutre{"Autre"};
const TXJCaption STRAvertissement{"Avertissement"};
const TXJCaption STRAvertissements{"Avertissements"};
const TXJCaption STRAvertissements1{"Avertissements"};
const TXJCaption STRAvertissementsErreurs{"Avertissements erreurs"};
const TXJCaption STRAzimutDuTiment{"Azimut du timent"};
const TXJCaption STRBas{"Bas"};
const TXJCaption STRBasseTempRature{"Basse temp rature"};
const TXJCaption STRBit{"Bit"};
const TXJCaption STRBitAir{"Bit air"};
const TXJCaption STRBitAirSpCifique{"Bit air sp cifique"};
const TXJCaption STRBitAirVentilation{"Bit air ventilation"};
const TXJCaption STRBoTeDeRivation{"Bo te de rivation"};
const TXJCaption STRBoucleEauChaude{"Boucle eau chaude"};
const TXJCaption STRBoucleEauGlac{"Boucle eau glac"};
const TXJCaption STRBoucleEauMitig{"Boucle eau mitig"};
const TXJCaption STRButDeLaPrCalibration{"But de la pr calibration"};
const TXJCaption STRCalculatrice{"Calculatrice"};
const TXJCaption STRCalculDuPrismPour{"Calcul du prism pour"};
const TXJCaption STRCalculDuPrismPour1{"Calcul du prism pour"};
const TXJCaption STRCalculDuPrismPourLeGaz{"Calcul du prism pour le gaz"};
const TXJCaption STRCalculDuPrismPourLeGaz1{"Calcul du prism pour le gaz"};
const TXJCaption STRCalculDuPrismPourLeMazout{"Calcul du prism pour le mazout"};
const TXJCaption STRCalculDuPrismPourLeMazout1{"Calcul du prism pour le mazout"};
const TXJCaption STRCalculDuPrismPourLePropane{"Calcul du prism pour le propane"};
const TXJCaption STRCalculDuPrismPourLePropane1{"Calcul du prism pour le propane"};
const TXJCaption STRCalculer{"Calculer"};
const TXJCaption STRCalculRequis{"Calcul requis"};
const TXJCaption STRCalibration{"Calibration"};
const TXJCaption STRCalibrationAssist{"Calibration assist"};
const TXJCaption STRCalibrationAssist1{"Calibration assist"};
// An English word, while STRAnnuler nearby holds the French one; both are registered, and callers
// choose by identifier.
const TXJCaption STRCancel{"Cancel"};
const TXJCaption STRCapacitParRefroidisseur{"Capacit par refroidisseur"};
const TXJCaption STRCars{"Cars"};
// English spelling, whereas STRCatGorie on the next line holds the French form split by the name
// rule.
const TXJCaption STRCategory{"Category"};
const TXJCaption STRCatGorie{"Cat gorie"};
const TXJCaption STRCatGorieDeZone{"Cat gorie de zone"};
// A full quoted sentence; the name keeps only its first words, so searching by name does not
// reveal the rest of the text.
const TXJCaption STRCelleCiFutSujetteUne{
    "Celle-ci fut sujette à une révision des zones fonctionnelles. Certaines catégories de zones ont été fusionées"};
const TXJCaption STRCentraleThermique{"Centrale thermique"};
const TXJCaption STRCentre{"Centre"};
const TXJCaption STRCentreCommercial{"Centre commercial"};
// The marker %voc is not a printf conversion, so this text takes no argument in the way %s does.
// The same marker appears in STREnImportantDansCette.
const TXJCaption STRCeProjetCrDansUne{
    "Ce projet a été créé dans une version antérieure du KAL en utilisant la vocation de référence %voc."};
const TXJCaption STRCeProjetNeSeQualifiePas{"Ce projet ne se qualifie pas"};
const TXJCaption STRCeProjetSeQualifiePourUne{"Ce projet se qualifie pour une"};
const TXJCaption STRCeProjetSeQualifiePourUne1{"Ce projet se qualifie pour une"};
// The third of three captions with the same text; all three keep separate rows and separate
// registered names.
const TXJCaption STRCeProjetSeQualifiePourUne2{"Ce projet se qualifie pour une"};
const TXJCaption STRCetteActionSupprimeraToutes{"Cette action supprimera toutes"};
const TXJCaption STRCetteOptionDeGulationEst{"Cette option de gulation est"};
const TXJCaption STRChaleurLatente{"Chaleur latente"};
const TXJCaption STRChaleurLatentePersonne{"Chaleur latente personne"};
const TXJCaption STRChaleurSensible{"Chaleur sensible"};
const TXJCaption STRChaleurSensiblePersonne{"Chaleur sensible personne"};
const TXJCaption STRChambresFroides{"Chambres froides"};
const TXJCaption STRChambresFroides1{"Chambres froides"};
const TXJCaption STRChangementDuSystMeUnit{"Changement du syst me unit"};
const TXJCaption STRChangementNonPrVu{"Changement non pr vu"};
const TXJCaption STRChargeAuxPrisesDesZones{"Charge aux prises des zones"};
const TXJCaption STRChargeMaximale{"Charge maximale"};
const TXJCaption STRChargementDeLaListeDeProfil{"Chargement de la liste de profil"};
const TXJCaption STRChargementDuTiment{"Chargement du timent"};
const TXJCaption STRCharger{"Charger"};
const TXJCaption STRChargesAuxPrises{"Charges aux prises"};
const TXJCaption STRChaudiRe{"Chaudi re"};
const TXJCaption STRChauffage{"Chauffage"};
const TXJCaption STRChauffageAppointRiphRique{"Chauffage appoint riph rique"};
const TXJCaption STRChoisirDossierDestination{"Choisir dossier destination"};
const TXJCaption STRChoisirLeDossier{"Choisir le dossier"};
const TXJCaption STRChsldCentreAccueil{"Chsld centre accueil"};
const TXJCaption STRCitDeWestmount{"Cit de westmount"};
const TXJCaption STRClairage{"Clairage"};
const TXJCaption STRClairageChargesAuxPrisesEt{"Clairage charges aux prises et"};
const TXJCaption STRClairageExtRieur{"Clairage ext rieur"};
const TXJCaption STRClairageIntRieur{"Clairage int rieur"};
// STRClasse through STRClasse15 make sixteen captions that all read "Classe" except STRClasse7. In
// the table they appear in string order (1, 10 to 15, then 2 to 9), matching the order of the
// definitions here.
const TXJCaption STRClasse{"Classe"};
const TXJCaption STRClasse1{"Classe"};
const TXJCaption STRClasse10{"Classe"};
const TXJCaption STRClasse11{"Classe"};
const TXJCaption STRClasse12{"Classe"};
const TXJCaption STRClasse13{"Classe"};
const TXJCaption STRClasse14{"Classe"};
const TXJCaption STRClasse15{"Classe"};
const TXJCaption STRClasse2{"Classe"};
const TXJCaption STRClasse3{"Classe"};
const TXJCaption STRClasse4{"Classe"};
const TXJCaption STRClasse5{"Classe"};
const TXJCaption STRClasse6{"Classe"};
// The only Classe caption with an argument: one string. For example, "A" gives "Classe : A".
const TXJCaption STRClasse7{"Classe : %s"};
const TXJCaption STRClasse8{"Classe"};
const TXJCaption STRClasse9{"Classe"};
// Six captions, STRClasses through STRClasses5, share this text; each has its own row.
const TXJCaption STRClasses{"Classes"};
const TXJCaption STRClasses1{"Classes"};
const TXJCaption STRClasses2{"Classes"};
const TXJCaption STRClasses3{"Classes"};
const TXJCaption STRClasses4{"Classes"};
const TXJCaption STRClasses5{"Classes"};
const TXJCaption STRClimatis{"Climatis"};
const TXJCaption STRClimatisation{"Climatisation"};
const TXJCaption STRClimatisationSansUtilisation{"Climatisation sans utilisation"};
const TXJCaption STRCo{"Co"};
const TXJCaption STRCoefficientCars{"Coefficient cars"};
const TXJCaption STRCoefficientCarsDuFenTrage{"Coefficient cars du fen trage"};
const TXJCaption STRColler{"Coller"};
const TXJCaption STRColonneInconnue{"Colonne inconnue"};
const TXJCaption STRCombustible{"Combustible"};
const TXJCaption STRCommentaires{"Commentaires"};
const TXJCaption STRCommerceDeTail{"Commerce de tail"};
const TXJCaption STRComparaison{"Comparaison"};
const TXJCaption STRComparaisonBatiments{"Comparaison batiments"};
const TXJCaption STRComplexeSportif{"Complexe sportif"};
const TXJCaption STRCompresseurs{"Compresseurs"};
const TXJCaption STRCompression{"Compression"};
const TXJCaption STRCompressionDe{"Compression de"};
const TXJCaption STRCompteursCommunicants{"Compteurs communicants"};
const TXJCaption STRComptoirsFrig{"Comptoirs frig"};
const TXJCaption STRComptoirsFrig1{"Comptoirs frig"};
const TXJCaption STRCondensationRejetDeChaleur{"Condensation rejet de chaleur"};
const TXJCaption STRCondenseurs{"Condenseurs"};
const TXJCaption STRConditionnementDeAir{"Conditionnement de air"};
const TXJCaption STRCondoIndustriel{"Condo industriel"};
const TXJCaption STRConductance{"Conductance"};
const TXJCaption STRConductanceDuFenTrageDes{"Conductance du fen trage des"};
const TXJCaption STRConductivitThermique{"Conductivit thermique"};
const TXJCaption STRConduitChaud{"Conduit chaud"};
const TXJCaption STRConduitFroid{"Conduit froid"};
const TXJCaption STRConfirmation{"Confirmation"};
// Quoted text that keeps the capitals "CVC", unlike the name rule, which gives lower-case words,
// as in STRCvca.
const TXJCaption STRControleTemperatureCVC{"Controle temperature CVC"};
const TXJCaption STRConsommation{"Consommation"};
// Takes one string, wrapped in parentheses. For example, "kWh" gives "Consommation (kWh)".
// STRConsommation above holds the same word with no argument.
const TXJCaption STRConsommation1{"Consommation (%s)"};
const TXJCaption STRConsommationSpCifique{"Consommation sp cifique"};
const TXJCaption STRConsommationTotale{"Consommation totale"};
const TXJCaption STRConsultezAideEnLignePour{"Consultez aide en ligne pour"};
const TXJCaption STRContactAvecLeSol{"Contact avec le sol"};
// STRContrLe, split by the name rule, and STRControle on the next line hold two different
// spellings; each is registered under its own name.
const TXJCaption STRContrLe{"Contr le"};
const TXJCaption STRControle{"Controle"};
const TXJCaption STRContrLeAntiCondensation{"Contr le anti condensation"};
const TXJCaption STRContrLeDeLaPressionDe{"Contr le de la pression de"};
const TXJCaption STRContrLeParSondeDeCo{"Contr le par sonde de co"};
const TXJCaption STRCoopRativeGionaleSaint{"Coop rative gionale saint"};
const TXJCaption STRCop{"Cop"};
const TXJCaption STRCopierTableau{"Copier tableau"};
const TXJCaption STRCopieDe{"Copie de"};
const TXJCaption STRCopieDeCuritVersFichier{"Copie de curit vers fichier"};
const TXJCaption STRCopier{"Copier"};
const TXJCaption STRCopierLesDonnEs{"Copier les donn es"};
const TXJCaption STRCorrection{"Correction"};
const TXJCaption STRCrAtionUnNouveauSystMe{"Cr ation un nouveau syst me"};
const TXJCaption STRCrErUnTimentVide{"Cr er un timent vide"};
const TXJCaption STRCuisson{"Cuisson"};
const TXJCaption STRCupRateur{"Cup rateur"};
const TXJCaption STRCupRationDeChaleur{"Cup ration de chaleur"};
const TXJCaption STRCvca{"Cvca"};
// Takes four arguments in this order: string, string, float, float; it has no final period. For
// example, "S1", "débit", 1.5 and 2.0 give "CVCA : S1, Ajustement de débit de 1.500000 à
// 2.000000", because %f prints six decimals.
const TXJCaption STRCvcaAjustementDeDe{"CVCA : %s, Ajustement de %s de %f à %f"};
// Same as STRCvcaAjustementDeDe plus a fifth float after "Normalisation", so callers must pass
// five arguments. For example, a fifth value of 0.5 adds ". Normalisation : 0.500000".
const TXJCaption STRCvcaAjustementDeDe1{"CVCA : %s, Ajustement de %s de %f à %f. Normalisation : %f"};
const TXJCaption STRCvcaCentral{"Cvca central"};
// Four arguments (string, string, float, float). Unlike STRCvcaAjustementDeDe, this text ends with
// a period.
const TXJCaption STRCvcaCombAjustementDe{"CVCA_Comb : %s, Ajustement de %s de %f à %f."};
// Five arguments; the fifth float follows "Normalisation :".
const TXJCaption STRCvcaCombAjustementDe1{"CVCA_Comb : %s, Ajustement de %s de %f à %f. Normalisation : %f"};
// Four arguments (string, string, float, float) and a final period. This one has no variant with
// "Normalisation".
const TXJCaption STRCvcaDebitAjustementDe{"CVCA_debit : %s, Ajustement de %s de %f à %f."};
const TXJCaption STRCvcaTerminal{"Cvca terminal"};
const TXJCaption STRCycleConomiseur{"Cycle conomiseur"};
const TXJCaption STRDalle{"Dalle"};
const TXJCaption STRDalleSurSol{"Dalle sur sol"};
const TXJCaption STRDate{"Date"};
const TXJCaption STRDateDeDebut{"Date de debut"};
const TXJCaption STRDateDeFin{"Date de fin"};
const TXJCaption STRDateDeFinDeRiode{"Date de fin de riode"};
const TXJCaption STRDateEtHeure{"Date et heure"};
const TXJCaption STRDateHeure{"Date heure"};
const TXJCaption STRDe{"De"};
const TXJCaption STRDegr{"Degr"};
const TXJCaption STRDeMurExtRieur{"De mur ext rieur"};
const TXJCaption STRDensitClairage{"Densit clairage"};
const TXJCaption STRDensitClairageExtRieur{"Densit clairage ext rieur"};
const TXJCaption STRDensitClairageExtRieurDu{"Densit clairage ext rieur du"};
const TXJCaption STRDensitClairageIntRieur{"Densit clairage int rieur"};
const TXJCaption STRDensitOccupation{"Densit occupation"};
const TXJCaption STRDerniRe{"Derni re"};
const TXJCaption STRDescriptif{"Descriptif"};
const TXJCaption STRDescription{"Description"};
const TXJCaption STRDescriptionDuTiment{"Description du timent"};
// Takes one string, shown between brackets. For example, "X" gives "Description [X] non trouvée.
// Utilisation du défaut".
const TXJCaption STRDescriptionNonTrouv{"Description [%s] non trouvée. Utilisation du défaut"};
const TXJCaption STRDialogue{"Dialogue"};
// Placed here, between STRDialogue and STRDians, and at the same place in the table, out of
// alphabetical order.
const TXJCaption STRMediane{"Mediane"};
const TXJCaption STRDians{"Dians"};
const TXJCaption STRDiansTendues{"Dians tendues"};
const TXJCaption STRDiansTous{"Dians tous"};
const TXJCaption STRDimensionnementAutomatique{"Dimensionnement automatique"};
const TXJCaption STRDisponibilitAirNeuf{"Disponibilit air neuf"};
const TXJCaption STRDonnEsArchitecturales{"Donn es architecturales"};
const TXJCaption STRDonnEsDisponibles{"Donn es disponibles"};
// Takes two integers: first the count available, then the count required. For example, 3 and 12
// give "Données insuffisantes. Seulement 3 mesures disponibles; 12 requises."
const TXJCaption STRDonnEsInsuffisantesSeulement{
    "Données insuffisantes. Seulement %d mesures disponibles; %d requises."};
const TXJCaption STRDonnEsManquantes{"Donn es manquantes"};
const TXJCaption STRDonnEsManquantes1{"Donn es manquantes"};
const TXJCaption STRDonnEsModifiEs{"Donn es modifi es"};
const TXJCaption STRDonnEsOrologiques{"Donn es orologiques"};
const TXJCaption STRDonnEsOrologiques1{"Donn es orologiques"};
const TXJCaption STRDonnEsSurLaConsommation{"Donn es sur la consommation"};
const TXJCaption STRDossierDestinationInexistant{"Dossier destination inexistant"};
const TXJCaption STRDossierSourceInexistant{"Dossier source inexistant"};
const TXJCaption STRDu{"Du"};
const TXJCaption STRDuire{"Duire"};
const TXJCaption STRDupliquer{"Dupliquer"};
const TXJCaption STRDupliquer1{"Dupliquer"};
const TXJCaption STRDupliquerLeTiment{"Dupliquer le timent"};
const TXJCaption STREauChaudeSanitaire{"Eau chaude sanitaire"};
const TXJCaption STREer{"Eer"};
const TXJCaption STREfficacitChauffage{"Efficacit chauffage"};
const TXJCaption STREfficacitClimatisation{"Efficacit climatisation"};
const TXJCaption STREfficacitDeChauffageDes{"Efficacit de chauffage des"};
const TXJCaption STREfficacitDeClimatisation{"Efficacit de climatisation"};
const TXJCaption STREfficacitDeClimatisationDes{"Efficacit de climatisation des"};
const TXJCaption STREfficacitDeLaClimatisation{"Efficacit de la climatisation"};
const TXJCaption STREfficacitDesCupRateurs{"Efficacit des cup rateurs"};
const TXJCaption STREfficacitDesRefroidisseurs{"Efficacit des refroidisseurs"};
const TXJCaption STREfficacitDuCombustible{"Efficacit du combustible"};
const TXJCaption STREfficacitDuCombustibleDes{"Efficacit du combustible des"};
const TXJCaption STREfficacitDuCupRateur{"Efficacit du cup rateur"};
const TXJCaption STREmplacementDesRapports{"Emplacement des rapports"};
// With STRFrancais, one of the two language names defined here; each is a plain caption with no
// argument.
const TXJCaption STREnglish{"English"};
// Carries the same %voc marker as STRCeProjetCrDansUne. It is not a printf conversion and consumes
// no argument.
const TXJCaption STREnImportantDansCette{
    "En l'important dans cette version du KAL, il sera maintenant classé dans la vocation de référence %voc."};
const TXJCaption STREnregistrer{"Enregistrer"};
const TXJCaption STREnregistrer1{"Enregistrer"};
const TXJCaption STREnregistrerLeProjetCourant{"Enregistrer le projet courant"};
const TXJCaption STREnregistrerLeProjetCourant1{"Enregistrer le projet courant"};
const TXJCaption STREnregistrerSous{"Enregistrer sous"};
const TXJCaption STREnthalpie{"Enthalpie"};
const TXJCaption STREntraNementVitesseVariable{"Entra nement vitesse variable"};
const TXJCaption STREnveloppe{"Enveloppe"};
const TXJCaption STREps{"Eps"};
const TXJCaption STRErreur{"Erreur"};
const TXJCaption STRErreur1{"Erreur"};
const TXJCaption STRErreur2{"Erreur"};
// Lower-case, unlike STRErreur, STRErreur1 and STRErreur2, which share the capitalised word.
const TXJCaption STRErreur3{"erreur"};
// Takes one string, placed between "de" and the closing " !". For example, "Init" gives "Erreur
// avec GetProcAddress de Init !".
const TXJCaption STRErreurAvecGetprocaddressDe{"Erreur avec GetProcAddress de %s !"};
const TXJCaption STRErreurBuildingNonFini{"Erreur building non fini"};
const TXJCaption STRErreurDansLesDonnEsLe{"Erreur dans les donn es le"};
const TXJCaption STRErreurDeSauvegardeAucunId{"Erreur de sauvegarde aucun id"};
const TXJCaption STRErreurDurantImportation{"Erreur durant importation"};
const TXJCaption STRErreurDurantInitialisation{"Erreur durant initialisation"};
const TXJCaption STRErreurDurantLaCompression{"Erreur durant la compression"};
// Takes two strings. Each is framed by blank lines, because every \n\n puts an empty line before
// and after it, with " vers " on a line of its own between them.
const TXJCaption STRErreurDurantLaCopieDe{"Erreur durant la copie de \n\n%s\n\n vers \n\n%s"};
const TXJCaption STRErreurDurantLaCrAtionDu{"Erreur durant la cr ation du"};
const TXJCaption STRErreurDurantLaMiseJourDe{"Erreur durant la mise jour de"};
// Quoted, with a comma and mixed case, so it does not match the name rule; it takes no argument.
const TXJCaption STRErreurGetzonevalueVocid{"Erreur GetZoneValue, VocID"};
const TXJCaption STRErreurIdInvalide{"Erreur ID invalide"};
const TXJCaption STRErreurImpossibleDeLancer{"Erreur impossible de lancer"};
// The text keeps "(s)" and ends with " !", both of which are missing from the name.
const TXJCaption STRErreurInconnuesLorsDeLa{"Erreur(s) inconnues lors de la simulation !"};
const TXJCaption STRErreurLorsDeLaLectureDu{"Erreur lors de la lecture du"};
const TXJCaption STRErreurProjetNonFini{"Erreur projet non fini"};
const TXJCaption STRErreurs{"Erreurs"};
const TXJCaption STRErreurs1{"Erreurs"};
const TXJCaption STRErreurVocid{"Erreur, VocID"};
const TXJCaption STREstInexistante{"est inexistante"};
const TXJCaption STRExCuter{"Ex cuter"};
const TXJCaption STRExCuterPelkor{"Ex cuter pelkor"};
const TXJCaption STRExiste{"Existe"};
const TXJCaption STRExistePas{"Existe pas"};
const TXJCaption STRExplorateur{"Explorateur"};
const TXJCaption STRExportation{"Exportation"};
const TXJCaption STRExportation1{"Exportation"};
const TXJCaption STRExportationSuiteLa{"Exportation suite la"};
const TXJCaption STRExportationUssie{"Exportation ussie"};
const TXJCaption STRExporter{"Exporter"};
const TXJCaption STRExporter1{"Exporter"};
const TXJCaption STRFacteurDePuissance{"Facteur de puissance"};
const TXJCaption STRFacteurOmbrageScDuFen{"Facteur ombrage sc du fen"};
const TXJCaption STRFacturation{"Facturation"};
const TXJCaption STRFaux{"Faux"};
const TXJCaption STRFenTrage{"Fen trage"};
const TXJCaption STRFermer{"Fermer"};
const TXJCaption STRFficacitRefroidisseurs{"Fficacit refroidisseurs"};
const TXJCaption STRFichier{"Fichier"};
const TXJCaption STRFichierBeeaIniIntrouvable{"Fichier beea ini introuvable"};
const TXJCaption STRFichierCorrompu{"Fichier corrompu"};
const TXJCaption STRFichierFerm{"Fichier ferm"};
const TXJCaption STRFichierFerm1{"Fichier ferm"};
const TXJCaption STRFichierInexistant{"Fichier inexistant"};
// Takes one string between "Fichier" and "manquant !". STRFichierManquant1 on the next line is the
// variant with no argument.
const TXJCaption STRFichierManquant{"Fichier %s manquant !"};
const TXJCaption STRFichierManquant1{"Fichier manquant"};
const TXJCaption STRFichierOuvert{"Fichier ouvert"};
const TXJCaption STRFichierKalWqa{"Fichier kal wqa"};
const TXJCaption STRFichierKalWqaWqv{"Fichier kal wqa wqv"};
const TXJCaption STRFichiers{"Fichiers"};
const TXJCaption STRFichierTorvaTorva{"Fichier torva torva"};
const TXJCaption STRFichierTorvaTorvaTorva{"Fichier torva torva torva"};
const TXJCaption STRFichierTorvaSimpleTiment{"Fichier torva simple timent"};
const TXJCaption STRFichiersLogiciel{"Fichiers logiciel"};
const TXJCaption STRFichierSoumission{"Fichier soumission"};
const TXJCaption STRFichiersProjet{"Fichiers projet"};
const TXJCaption STRFichiersProjet1{"Fichiers projet"};
const TXJCaption STRFichiersProjetKal{"Fichiers projet kal"};
const TXJCaption STRFichiersSoumission{"Fichiers soumission"};
const TXJCaption STRFichiersSoumissionKal{"Fichiers soumission kal"};
const TXJCaption STRFichierTexteTxtTxt{"Fichier texte txt txt"};
const TXJCaption STRFichierUsag{"Fichier usag"};
const TXJCaption STRFonctionnement{"Fonctionnement"};
const TXJCaption STRFormatDeFichierHistoriqueNon{"Format de fichier historique non"};
const TXJCaption STRFormatDeFichierInconnu{"Format de fichier inconnu"};
const TXJCaption STRFormatInconnu{"Format inconnu"};
const TXJCaption STRFormatNonSupport{"Format non support"};
const TXJCaption STRFormeDuBatiment{"Forme du batiment"};
const TXJCaption STRFrancais{"Francais"};
const TXJCaption STRFrigRation{"Frig ration"};
const TXJCaption STRFrQuence{"Fr quence"};
const TXJCaption STRFu{"Fu"};
const TXJCaption STRGainInterneChaleurLatente{"Gain interne chaleur latente"};
const TXJCaption STRGainInterneChaleurSensible{"Gain interne chaleur sensible"};
const TXJCaption STRGazNaturel{"Gaz naturel"};
const TXJCaption STRGazNaturel1{"Gaz naturel"};
const TXJCaption STRGazNaturelTotal{"Gaz naturel total"};
const TXJCaption STRGazPropane{"Gaz propane"};
const TXJCaption STRGestionnaireHoraires{"Gestionnaire horaires"};
const TXJCaption STRGestionnaireHoraires1{"Gestionnaire horaires"};
const TXJCaption STRGivrage{"Givrage"};
const TXJCaption STRGrandeSurface{"Grande surface"};
const TXJCaption STRGraphique{"Graphique"};
// Takes one integer. For example, 2 gives "Graphique 2".
const TXJCaption STRGraphiqueNo{"Graphique %d"};
const TXJCaption STRGraphiques{"Graphiques"};
const TXJCaption STRGraphiquesDeConsommation{"Graphiques de consommation"};
const TXJCaption STRGroupe{"Groupe"};
const TXJCaption STRGroupe1{"Groupe"};
const TXJCaption STRGroupe2{"Groupe"};
const TXJCaption STRGsus{"Gsus"};
const TXJCaption STRGuideDesRencesAu{"Guide des rences au"};
const TXJCaption STRGuideDesRencesXjChm{"Guide des rences xj chm"};
const TXJCaption STRGuideDesRencesVeltaOs{"Guide des rences velta os"};
const TXJCaption STRGuidePelkor{"Guide pelkor"};
const TXJCaption STRGuideThodologique{"Guide thodologique"};
const TXJCaption STRGuideThodologiqueIntrouvable{"Guide thodologique introuvable"};
const TXJCaption STRGulation{"Gulation"};
// Placed among the captions named Gulation and listed at the same place in the table, out of
// alphabetical order.
const TXJCaption STRRegulationDeLEclairage{"Regulation de l eclairage"};
const TXJCaption STRGulationDuBit{"Gulation du bit"};
const TXJCaption STRGulationDuBitDe{"Gulation du bit de"};
const TXJCaption STRGulationParCommande{"Gulation par commande"};
const TXJCaption STRHaut{"Haut"};
const TXJCaption STRHauteTempRature{"Haute temp rature"};
const TXJCaption STRHeureClasse{"Heure classe"};
const TXJCaption STRHeureNormale{"Heure normale"};
const TXJCaption STRHeureNormale1{"Heure normale"};
const TXJCaption STRHeures{"Heures"};
const TXJCaption STRHistorique{"Historique"};
const TXJCaption STRHoraire{"Horaire"};
const TXJCaption STRHoraireExploitation{"Horaire exploitation"};
const TXJCaption STRHoraires{"Horaires"};
const TXJCaption STRHumidification{"Humidification"};
const TXJCaption STRHumiditRelative{"Humidit relative"};
const TXJCaption STRHumiditRelativeMinimale{"Humidit relative minimale"};
const TXJCaption STRHumiditRelativeMinimale1{"Humidit relative minimale"};
const TXJCaption STRCopyrightVeltaOstral{"Copyright © Velta Ostral. Tous droits réservés."};
const TXJCaption STRTrademarkMessage{"Trademark message"};
const TXJCaption STRLicenceMessage{"Licence message"};
const TXJCaption STRVeltaOstral{"Velta ostral"};
const TXJCaption STRId{"Id"};
const TXJCaption STRIdentificationDuTiment{"Identification du timent"};
const TXJCaption STRIgnor{"Ignor"};
const TXJCaption STRIie{"Iie"};
const TXJCaption STRIlAgitUnFichierTorva{"Il agit un fichier torva"};
const TXJCaption STRIlAgitUnFichierTorva1{"Il agit un fichier torva"};
const TXJCaption STRIlAucuneVocationDe{"Il aucune vocation de"};
const TXJCaption STRIlEstImpossibleImporterDu{"Il est impossible importer du"};
const TXJCaption STRImmeubleDeBureaux{"Immeuble de bureaux"};
const TXJCaption STRImmeubleSidentielLogements{"Immeuble sidentiel logements"};
const TXJCaption STRImportation{"Importation"};
const TXJCaption STRImportationCompl{"Importation compl"};
const TXJCaption STRImportationUneCatGorieDe{"Importation une cat gorie de"};
const TXJCaption STRImporter{"Importer"};
const TXJCaption STRImporter1{"Importer"};
const TXJCaption STRImportee{"Importee"};
const TXJCaption STRImporterCatGorieDeZone{"Importer cat gorie de zone"};
const TXJCaption STRImporterRelev{"Importer relev"};
const TXJCaption STRImpossibleCraserLeFichier{
    "Impossible d'écraser le fichier, vérifier qu'il n'est pas utilisé par une autre application."};
const TXJCaption STRImpossibleDeChargerLa{"Impossible de charger la"};
const TXJCaption STRImpossibleDeCrErLeDossier{"Impossible de cr er le dossier"};
// Ends with "!" and no space before it, whereas STRAucunDocumentDeCharg ends with " !".
const TXJCaption STRImpossibleEnregistrerLe{"Impossible d'enregistrer le fichier!"};
const TXJCaption STRImpossibleExCuterExcel{"Impossible ex cuter excel"};
const TXJCaption STRImpossibleInitialiserLe{"Impossible initialiser le"};
const TXJCaption STRInc{"Inc"};
const TXJCaption STRInc1{"Inc"};
const TXJCaption STRIndiquezLesSultatsDeVos{"Indiquez les sultats de vos"};
const TXJCaption STRInfiltration{"Infiltration"};
const TXJCaption STRInfo{"Info"};
const TXJCaption STRInfoMeteos{"Info meteos"};
const TXJCaption STRInformation{"Information"};
// String1 through String18 hold texts equal to their own identifiers. There are seven of them,
// numbered 1, 11 to 15 and 18.
const TXJCaption String1{"String1"};
const TXJCaption String11{"String11"};
const TXJCaption String12{"String12"};
const TXJCaption String13{"String13"};
const TXJCaption String14{"String14"};
const TXJCaption String15{"String15"};
const TXJCaption String18{"String18"};
const TXJCaption STRInit{"Init"};
const TXJCaption STRInitKw{"Init kw"};
const TXJCaption STRIsolation{"Isolation"};
const TXJCaption STRIsolationDalleSurSolUniforme{"Isolation dalle sur sol uniforme"};
const TXJCaption STRIsolationDeLaDalleSurSol{"Isolation de la dalle sur sol"};
const TXJCaption STRIsolationDeLaToitureDes{"Isolation de la toiture des"};
const TXJCaption STRIsolationDeLaToitureUniforme{"Isolation de la toiture uniforme"};
const TXJCaption STRIsolationDesMurs{"Isolation des murs"};
const TXJCaption STRIsolationDesMursDeSousSol{"Isolation des murs de sous sol"};
const TXJCaption STRIsolationDesMursDeSousSols{"Isolation des murs de sous sols"};
const TXJCaption STRIsolationDesMursExtRieurs{"Isolation des murs ext rieurs"};
const TXJCaption STRIsolationDesMursExtRieurs1{"Isolation des murs ext rieurs"};
const TXJCaption STRIsolationMurs{"Isolation murs"};
const TXJCaption STRItem{"Item"};
const TXJCaption STRItmax{"Itmax"};
const TXJCaption STRJetEngineCr{"Jet engine cr"};
// Takes one floating-point value, printed with no decimals; the word stays singular whatever the
// number. For example, 3.0 gives "3 jour".
const TXJCaption STRJour{"%.0f jour"};
const TXJCaption STRJours{"Jours"};
const TXJCaption STRKwh{"Kwh"};
const TXJCaption STRLaBaseDeDonnEsMise{"La base de donn es mise"};
const TXJCaption STRLaCalibrationAssistEst{"La calibration assist est"};
const TXJCaption STRLambda{"Lambda"};
const TXJCaption STRLamesAdmissionSur{"Lames admission sur"};
const TXJCaption STRLamesAdmissionSur1{"Lames admission sur"};
const TXJCaption STRLaMiseJourDeLaBaseDe{"La mise jour de la base de"};
const TXJCaption STRLancementDeAnalyseDe{"Lancement de analyse de"};
const TXJCaption STRLancer{"Lancer"};
const TXJCaption STRLancerLeCalculPourAutosizing{"Lancer le calcul pour autosizing"};
const TXJCaption STRLangue{"Langue"};
const TXJCaption STRLangueInconnue{"Langue inconnue"};
const TXJCaption STRLargeur{"Largeur"};
const TXJCaption STRLaVilleDeJonquiReQuendrel{"La ville de jonqui re quendrel"};
const TXJCaption STRLaVocationEstInvalide{"La vocation est invalide"};
const TXJCaption STRLection{"Lection"};
const TXJCaption STRLectionImpossibleTiment{"Lection impossible timent"};
const TXJCaption STRLectionner{"Lectionner"};
const TXJCaption STRLectionnerLeTiment{"Lectionner le timent"};
const TXJCaption STRLectricit{"Lectricit"};
const TXJCaption STRLectricitTotal{"Lectricit total"};
const TXJCaption STRLectureImpossibleFormatNon{"Lecture impossible format non"};
const TXJCaption STRLeDossierDeDestinationDes{"Le dossier de destination des"};
const TXJCaption STRLeFichierTemplate{"Le fichier template"};
const TXJCaption STRLeFichierTemplateEstPas{"Le fichier template est pas"};
const TXJCaption STRLeNomDeLaFeuilleEstPas{"Le nom de la feuille est pas"};
const TXJCaption STRLeProjetSeraSauvegardEn{"Le projet sera sauvegard en"};
const TXJCaption STRLesDonnEsOsNeSontPlus{"Les donn es os ne sont plus"};
const TXJCaption STRLesParamTresSontInvalides{"Les param tres sont invalides"};
const TXJCaption STRLesRiodesDeFacturation{"Les riodes de facturation"};
const TXJCaption STRLimiteInfRieurePourLaTemp{"Limite inf rieure pour la temp"};
const TXJCaption STRLimiteSupRieurePourLaTemp{"Limite sup rieure pour la temp"};
// Quoted with a trailing space and colon, which the name rule would not produce.
const TXJCaption STRListe{"Liste :"};
const TXJCaption STRLocal{"Local"};
const TXJCaption STRLog{"Log"};
const TXJCaption STRLongueur{"Longueur"};
// Starts in lower case and ends with "!" and no space, so the text reads as the end of a longer
// message.
const TXJCaption STRLorsDeLaSimulation{"lors de la simulation!"};
const TXJCaption STRMarchAlimentation{"March alimentation"};
const TXJCaption STRMarrageDuModuleAnalyseDe{"Marrage du module analyse de"};
const TXJCaption STRMax{"Max"};
const TXJCaption STRMazout{"Mazout"};
const TXJCaption STRMazoutTotal{"Mazout total"};
const TXJCaption STRMe{"Me"};
const TXJCaption STRMenu{"Menu"};
const TXJCaption STRMessage{"Message"};
const TXJCaption STRMessages{"Messages"};
const TXJCaption STRMessages1{"Messages"};
const TXJCaption STRMesuresCalculEsParLe{"Mesures calcul es par le"};
const TXJCaption STRMesuresCalculEsParLeEe{"Mesures calcul es par le ee"};
const TXJCaption STRMesuresCalculEsParLeNie{"Mesures calcul es par le nie"};
const TXJCaption STRMin{"Min"};
const TXJCaption STRMiseNiveauPar{"Mise niveau par"};
const TXJCaption STRModeDeCalibration{"Mode de calibration"};
const TXJCaption STRModeDeGulation{"Mode de gulation"};
const TXJCaption STRModificationUnSystMeCvca{"Modification un syst me cvca"};
const TXJCaption STRModmart{"Modmart"};
const TXJCaption STRModulationDuBrLeur{"Modulation du br leur"};
const TXJCaption STRMonozoneAirMakeup{"Monozone air makeup"};
const TXJCaption STRMonozoneAirMakeup1{"Monozone air makeup"};
const TXJCaption STRMonozoneAirNeuf{"Monozone air neuf"};
const TXJCaption STRMonozoneAirNeufPour{"Monozone air neuf pour"};
const TXJCaption STRMonozoneAssemblConstant{"Monozone assembl constant"};
const TXJCaption STRMonozoneAssemblConstant1{"Monozone assembl constant"};
const TXJCaption STRMonozoneMonoblocConstant{"Monozone monobloc constant"};
const TXJCaption STRMonozoneMonoblocConstant1{"Monozone monobloc constant"};
const TXJCaption STRMonozoneSimpleConduit{"Monozone simple conduit"};
const TXJCaption STRMonozoneSystMe{"Monozone syst me"};
const TXJCaption STRMonozoneSystMe1{"Monozone syst me"};
const TXJCaption STRMonozoneSystMeAir{"Monozone syst me air"};
const TXJCaption STRMonozoneSystMeAir1{"Monozone syst me air"};
const TXJCaption STRMonozoneSystMeSimple{"Monozone syst me simple"};
const TXJCaption STRMonozoneSystMeSimple1{"Monozone syst me simple"};
const TXJCaption STRMoteursDesPompesDe{"Moteurs des pompes de"};
const TXJCaption STRMoteursDesPompesVitesse{"Moteurs des pompes vitesse"};
const TXJCaption STRMoteursDesVentilateurs{"Moteurs des ventilateurs"};
const TXJCaption STRMoyenneTempRature{"Moyenne temp rature"};
const TXJCaption STRMurs{"Murs"};
const TXJCaption STRMursExt{"Murs ext"};
const TXJCaption STRMursExtRieurs{"Murs ext rieurs"};
const TXJCaption STRMursExtRieursEtFenTrage{"Murs ext rieurs et fen trage"};
// Keeps the capital B of "NbBits", unlike the name rule, which lower-cases each word after the
// first.
const TXJCaption STRNbbitsInvalide{"NbBits invalide"};
const TXJCaption STRNergie{"Nergie"};
const TXJCaption STRNergieActive{"Nergie active"};
const TXJCaption STRNergieKwh{"Nergie kwh"};
const TXJCaption STRNergieLectrique{"Nergie lectrique"};
const TXJCaption STRNergiePuissance{"Nergie puissance"};
const TXJCaption STRNlss{"Nlss"};
const TXJCaption STRNom{"Nom"};
// Holds "Nom :" with a colon, while STRNom holds the bare word. No STRNom1 is defined.
const TXJCaption STRNom2{"Nom :"};
const TXJCaption STRNombre{"Nombre"};
const TXJCaption STRNombreDeJours{"Nombre de jours"};
const TXJCaption STRNombreTages{"Nombre tages"};
const TXJCaption STRNombreTagesEntreLaTourEt{"Nombre tages entre la tour et"};
const TXJCaption STRNommer{"Nommer"};
const TXJCaption STRNon{"Non"};
const TXJCaption STRNondefini{"Nondefini"};
const TXJCaption STRNonIsol{"Non isol"};
const TXJCaption STRNonSupport{"Non support"};
// All capitals with an accent, unlike the name-derived captions around it.
const TXJCaption STRNonTrait{"NON TRAITÉ"};
const TXJCaption STRNormal{"Normal"};
const TXJCaption STRNouveau{"Nouveau"};
const TXJCaption STRNouveau1{"Nouveau"};
const TXJCaption STRNouveau2{"Nouveau"};
const TXJCaption STRNouveauArchType{"Nouveau arch type"};
const TXJCaption STRNouveauOmTrique{"Nouveau om trique"};
const TXJCaption STRNouveauProjet{"Nouveau projet"};
const TXJCaption STRNouveauProjet1{"Nouveau projet"};
const TXJCaption STRNouveauTiment{"Nouveau timent"};
const TXJCaption STRNouvelle{"Nouvelle"};
const TXJCaption STRNouvelleConstruction{"Nouvelle construction"};
const TXJCaption STRNum{"Num"};
// Quoted with accents, while its neighbours STRNumRoDeRogationInvalide and
// STRNumRoDeSimulationInvalide keep the split, unaccented form.
const TXJCaption STRNumRoDeMessageInconnu{"Numéro de message inconnu"};
const TXJCaption STRNumRoDeRogationInvalide{"Num ro de rogation invalide"};
const TXJCaption STRNumRoDeSimulationInvalide{"Num ro de simulation invalide"};
const TXJCaption STROccupation{"Occupation"};
// All capitals, not "Ok" as the name rule would give.
const TXJCaption STROk{"OK"};
const TXJCaption STROmTrique{"Om trique"};
const TXJCaption STROptionFichierExportation{"Option fichier exportation"};
const TXJCaption STROptionFichierExportation1{"Option fichier exportation"};
const TXJCaption STROptionFichierImportation{"Option fichier importation"};
const TXJCaption STROptionFichierImportation1{"Option fichier importation"};
const TXJCaption STROptionHoraireImportation{"Option horaire importation"};
const TXJCaption STROptionHoraireImportationTexte{"Option horaire importation texte"};
const TXJCaption STROptions{"Options"};
const TXJCaption STROptionsDeCalibration{"Options de calibration"};
const TXJCaption STROptionsDeSaisie{"Options de saisie"};
const TXJCaption STROptionsDeSaisiePour{"Options de saisie pour"};
const TXJCaption STROrientation{"Orientation"};
const TXJCaption STROthermie{"Othermie"};
const TXJCaption STROutils{"Outils"};
const TXJCaption STROuvertureDeFichierImpossible{"Ouverture de fichier impossible"};
const TXJCaption STROuvertureDuFichier{"Ouverture du fichier"};
const TXJCaption STROuvertureDuFichierImpossible{"Ouverture du fichier impossible"};
const TXJCaption STROuvrir{"Ouvrir"};
// Same text as STROuvrir; no STROuvrir1 exists, so the suffix does not count the copies.
const TXJCaption STROuvrir2{"Ouvrir"};
const TXJCaption STROuvrirFichierSoumission{"Ouvrir fichier soumission"};
const TXJCaption STROuvrirUnProjet{"Ouvrir un projet"};
const TXJCaption STRParamcodeImprVuDansGetNom{"Paramcode impr vu dans get nom"};
const TXJCaption STRParamTres{"Param tres"};
const TXJCaption STRParamTresRaux{"Param tres raux"};
const TXJCaption STRParOccupant{"Par occupant"};
const TXJCaption STRPartitionParPoste{"Partition par poste"};
const TXJCaption STRParUnitDeSurface{"Par unit de surface"};
// Takes one string. For example, "Murs" gives "Pas d'aide sur : Murs".
const TXJCaption STRPasAideSur{"Pas d'aide sur : %s"};
const TXJCaption STRPebc{"Pebc"};
const TXJCaption STRKal{"Kal"};
const TXJCaption STRKalToolbar{"Kal toolbar"};
const TXJCaption STRPerso{"Perso"};
const TXJCaption STRPersonnalis{"Personnalis"};
const TXJCaption STRPhi{"Phi"};
const TXJCaption STRPiscine{"Piscine"};
const TXJCaption STRPlanchers{"Planchers"};
// Quoted with an accent and three dots, unlike the split form the name would give.
const TXJCaption STRPlusDeTails{"Plus de détails..."};
const TXJCaption STRPmoy{"Pmoy"};
const TXJCaption STRPmoyKw{"Pmoy kw"};
const TXJCaption STRPoEau{"Po eau"};
const TXJCaption STRPointDeConsigne{"Point de consigne"};
const TXJCaption STRPointDeConsigneChauffage{"Point de consigne chauffage"};
const TXJCaption STRPointDeConsigneClimatisation{"Point de consigne climatisation"};
const TXJCaption STRPointDeConsigneDeLaTemp{"Point de consigne de la temp"};
const TXJCaption STRPolyzoneAirMakeup{"Polyzone air makeup"};
const TXJCaption STRPolyzoneAirMakeup1{"Polyzone air makeup"};
const TXJCaption STRPolyzoneAirNeuf{"Polyzone air neuf"};
const TXJCaption STRPolyzoneAssembl{"Polyzone assembl"};
const TXJCaption STRPolyzoneAssemblDouble{"Polyzone assembl double"};
const TXJCaption STRPolyzoneDoubleConduit{"Polyzone double conduit"};
const TXJCaption STRPolyzoneMonoblocConstant{"Polyzone monobloc constant"};
const TXJCaption STRPolyzoneSimpleConduit{"Polyzone simple conduit"};
const TXJCaption STRPolyzoneSystMe{"Polyzone syst me"};
const TXJCaption STRPolyzoneSystMeAir{"Polyzone syst me air"};
const TXJCaption STRPolyzoneSystMeDouble{"Polyzone syst me double"};
const TXJCaption STRPolyzoneSystMeDouble1{"Polyzone syst me double"};
const TXJCaption STRPolyzoneSystMeSimple{"Polyzone syst me simple"};
const TXJCaption STRPolyzoneSystMeSimple1{"Polyzone syst me simple"};
const TXJCaption STRPompeDiv{"Pompe div"};
const TXJCaption STRPompesDiv{"Pompes div"};
const TXJCaption STRPoucesEau{"Pouces eau"};
const TXJCaption STRPourAvoirAccAuxDiffRents{"Pour avoir acc aux diff rents"};
const TXJCaption STRPourcentageGul{"Pourcentage gul"};
const TXJCaption STRPrChauffage{"Pr chauffage"};
const TXJCaption STRPrDent{"Pr dent"};
const TXJCaption STRPrDent1{"Pr dent"};
const TXJCaption STRPremiRe{"Premi re"};
const TXJCaption STRPressionStatique{"Pression statique"};
const TXJCaption STRPressionStatiqueDuVentilateur{"Pression statique du ventilateur"};
const TXJCaption STRPrioritDeFonctionnement{"Priorit de fonctionnement"};
const TXJCaption STRProblMe{"Probl me"};
const TXJCaption STRProblMe1{"Probl me"};
const TXJCaption STRProc{"Proc"};
const TXJCaption STRProcCuisson{"Proc cuisson"};
// Takes one integer. For example, 42 gives "Processinfo : 42".
const TXJCaption STRProcessinfo{"Processinfo : %d"};
// The only Profil caption; its name has the suffix 5 with no base caption STRProfil.
const TXJCaption STRProfil5{"Profil"};
const TXJCaption STRProfils{"Profils"};
const TXJCaption STRProfondeur{"Profondeur"};
const TXJCaption STRProfondeurDuPuits{"Profondeur du puits"};
const TXJCaption STRProgrammeAviro{"Programme aviro"};
const TXJCaption STRProgrammeVeltaOstral{"Programme velta ostral"};
const TXJCaption STRProgrammeVeltaOstralPropos{"Programme velta ostral propos"};
const TXJCaption STRProgrammeTimentsVeltaOs{"Programme timents velta os"};
const TXJCaption STRProgression{"Progression"};
const TXJCaption STRProjetModifi{"Projet modifi"};
const TXJCaption STRPromptfiletypeNonSupport{"Promptfiletype non support"};
const TXJCaption STRPropane{"Propane"};
const TXJCaption STRPropaneTotal{"Propane total"};
const TXJCaption STRPropos{"Propos"};
const TXJCaption STRPropos1{"Propos"};
const TXJCaption STRPropos2{"Propos"};
const TXJCaption STRPrevisionDeConsommation{"Prevision de consommation"};
const TXJCaption STRPuissance{"Puissance"};
// Same text as STRPuissance; no STRPuissance1 is defined.
const TXJCaption STRPuissance2{"Puissance"};
const TXJCaption STRPuissanceActive{"Puissance active"};
const TXJCaption STRPuissanceApparente{"Puissance apparente"};
const TXJCaption STRPuissanceApparenteKva{"Puissance apparente kva"};
const TXJCaption STRPuissanceElleKw{"Puissance elle kw"};
const TXJCaption STRPuissanceKw{"Puissance kw"};
const TXJCaption STRPuissanceLectrique{"Puissance lectrique"};
const TXJCaption STRPuissanceParUnit{"Puissance par unit"};
const TXJCaption STROstral{"Ostral"};
const TXJCaption STRQuipements{"Quipements"};
const TXJCaption STRQuitter{"Quitter"};
const TXJCaption STRPelkorEstPasPrSent{"Pelkor est pas pr sent"};
const TXJCaption STRRal{"Ral"};
const TXJCaption STRRangCent{"Rang cent"};
const TXJCaption STRRapportDeSaisie{"Rapport de saisie"};
const TXJCaption STRRationDesFichiers{"Ration des fichiers"};
const TXJCaption STRRatioPlanchersContactAvecLe{"Ratio planchers contact avec le"};
const TXJCaption STRRatioToitureContactAvecLe{"Ratio toiture contact avec le"};
const TXJCaption STRRebuildTree{"Rebuild tree"};
const TXJCaption STRRefroidissement{"Refroidissement"};
const TXJCaption STRRefroidisseur{"Refroidisseur"};
// Four arguments (string, string, float, float) and a final period, in the same layout as the CVCA
// adjustment captions.
const TXJCaption STRRefroidisseurAjustement{"Refroidisseur : %s, Ajustement de %s de %f à %f."};
// Five arguments; the fifth float follows "Normalisation :".
const TXJCaption STRRefroidisseurAjustement1{"Refroidisseur : %s, Ajustement de %s de %f à %f. Normalisation : %f"};
const TXJCaption STRRejetDeChaleur{"Rejet de chaleur"};
const TXJCaption STRRejetsChaleur{"Rejets chaleur"};
const TXJCaption STRRelev{"Relev"};
const TXJCaption STRReltest{"Reltest"};
const TXJCaption STRRemiseEnMarcheEnPeriodeInoccupee{"Remise en marche en periode inoccupee"};
const TXJCaption STRRendement{"Rendement"};
const TXJCaption STRRenommageDeLaCopieCompress{"Renommage de la copie compress"};
const TXJCaption STRRenommer{"Renommer"};
const TXJCaption STRRenommer1{"Renommer"};
const TXJCaption STRRenommerHoraireCourant{"Renommer horaire courant"};
const TXJCaption STRRenommerLaZoneFonctionnelle{"Renommer la zone fonctionnelle"};
const TXJCaption STRRenommerLeSystMeCvcaCourant{"Renommer le syst me cvca courant"};
const TXJCaption STRReprise{"Reprise"};
const TXJCaption STRRestaurant{"Restaurant"};
const TXJCaption STRRificationIntGrit{"Rification int grit"};
const TXJCaption STRRiode{"Riode"};
const TXJCaption STRRiodeDu{"Riode du"};
const TXJCaption STRRiodeSimul{"Riode simul"};
// Two words, although the name rule would give the single word "Sanstitre". STRSansTitre1 on the
// next line holds the same text.
const TXJCaption STRSanstitre{"Sans titre"};
const TXJCaption STRSansTitre1{"Sans titre"};
const TXJCaption STRSeauAutonomeAnticosti{"Seau autonome anticosti"};
const TXJCaption STRSeauAutonomeHauteMauricie{"Seau autonome haute mauricie"};
const TXJCaption STRSeauAutonomeLacRobertson{"Seau autonome lac robertson"};
const TXJCaption STRSeauAutonomeLaRomaine{"Seau autonome la romaine"};
const TXJCaption STRSeauAutonomeLesDeLa{"Seau autonome les de la"};
const TXJCaption STRSeauAutonomeNunavik{"Seau autonome nunavik"};
const TXJCaption STRServicesMunicipaux{"Services municipaux"};
const TXJCaption STRSeuilMin{"Seuil min"};
const TXJCaption STRShumidification{"Shumidification"};
const TXJCaption STRTorva{"Torva"};
const TXJCaption STRTorvaDimAuto{"Torva dim auto"};
const TXJCaption STRTorvaSimpleTiment{"Torva simple timent"};
const TXJCaption STRTorvaTaTorva{"Torva ta torva"};
const TXJCaption STRSimulation{"Simulation"};
// Takes one integer after "#". For example, 3 gives "Simulation #3".
const TXJCaption STRSimulation1{"Simulation #%d"};
// Takes one string, shown in parentheses. For example, "Zone" gives "Simulation en cours (Zone)".
const TXJCaption STRSimulationEnCours{"Simulation en cours (%s)"};
const TXJCaption STRSimulationRence{"Simulation rence"};
const TXJCaption STRSimulationsAnnulEs{"Simulations annul es"};
const TXJCaption STRSimulationsNonAssignEs{"Simulations non assign es"};
const TXJCaption STRSimulationsTerminEs{"Simulations termin es"};
const TXJCaption STRSirezVousQuitterAssistant{"Sirez vous quitter assistant"};
const TXJCaption STRSirezVousVraimentContinuer{"Sirez vous vraiment continuer"};
const TXJCaption STRSirezVousVraimentVider{"Sirez vous vraiment vider"};
const TXJCaption STRSiteDuProgrammeAviro{"Site du programme aviro"};
const TXJCaption STRSiVousChangezLeTypeDeCe{"Si vous changez le type de ce"};
const TXJCaption STRSiVousChangezLeTypeDeCe1{"Si vous changez le type de ce"};
const TXJCaption STRSolution{"Solution"};
// Takes one integer. For example, 4 gives "Solution à 4 classes".
const TXJCaption STRSolutionClasses{"Solution à %d classes"};
const TXJCaption STRSolutionPersonnalis{"Solution personnalis"};
const TXJCaption STRSommaire{"Sommaire"};
const TXJCaption STRSourceDeChauffage{"Source de chauffage"};
const TXJCaption STRSourceNergie{"Source nergie"};
const TXJCaption STRSourceNonSupport{"Source non support"};
const TXJCaption STRSousQuelFormatDeTiment{"Sous quel format de timent"};
const TXJCaption STRSousRefroidissementCanique{"Sous refroidissement canique"};
const TXJCaption STRSousSol{"Sous sol"};
const TXJCaption STRSpCificationsUniformesPour{"Sp cifications uniformes pour"};
const TXJCaption STRSugg{"Sugg"};
const TXJCaption STRSuivant{"Suivant"};
const TXJCaption STRSuivant1{"Suivant"};
const TXJCaption STRSultats{"Sultats"};
const TXJCaption STRSultatsAnalyse{"Sultats analyse"};
const TXJCaption STRSuperficie{"Superficie"};
const TXJCaption STRSuperficieDeLaDalleSurSol{"Superficie de la dalle sur sol"};
const TXJCaption STRSuperficieDeLaToitureDes{"Superficie de la toiture des"};
const TXJCaption STRSuperficieDeLaZone{"Superficie de la zone"};
const TXJCaption STRSuperficieDesMurs{"Superficie des murs"};
const TXJCaption STRSuperficieDesMursDeSousSol{"Superficie des murs de sous sol"};
const TXJCaption STRSuperficieDesMursExtRieurs{"Superficie des murs ext rieurs"};
const TXJCaption STRSuperficieDeSousSolDesZones{"Superficie de sous sol des zones"};
const TXJCaption STRSuperficieDuFenTrageDes{"Superficie du fen trage des"};
const TXJCaption STRSuperficieDuPlancher{"Superficie du plancher"};
const TXJCaption STRSuperficieMurs{"Superficie murs"};
const TXJCaption STRSuperficiePlancher{"Superficie plancher"};
const TXJCaption STRSuperficieTotale{"Superficie totale"};
const TXJCaption STRSuperficieTotale1{"Superficie totale"};
const TXJCaption STRSupprimer{"Supprimer"};
const TXJCaption STRSupprimer1{"Supprimer"};
const TXJCaption STRSupprimerLaLigne{"Supprimer la ligne"};
const TXJCaption STRSupprimerLaZoneFonctionnelle{"Supprimer la zone fonctionnelle"};
const TXJCaption STRSupprimerLeSystMeCvca{"Supprimer le syst me cvca"};
const TXJCaption STRSupprimerLeTiment{"Supprimer le timent"};
const TXJCaption STRSupressionDeLaBdTemporaire{"Supression de la bd temporaire"};
const TXJCaption STRSupressionDuFichierDeCurit{"Supression du fichier de curit"};
const TXJCaption STRSupressionDuFichierOriginal{"Supression du fichier original"};
const TXJCaption STRSystemtype{"Systemtype"};
const TXJCaption STRSystMe{"Syst me"};
const TXJCaption STRSystMesCvca{"Syst mes cvca"};
const TXJCaption STRSystMesCvcaCentraux{"Syst mes cvca centraux"};
const TXJCaption STRSystMesCvcaCentraux1{"Syst mes cvca centraux"};
const TXJCaption STRTablissementEnseignement{"Tablissement enseignement"};
const TXJCaption STRTablissementEnseignement1{"Tablissement enseignement"};
const TXJCaption STRTails{"Tails"};
const TXJCaption STRTalon{"Talon"};
const TXJCaption STRTelMotel{"Tel motel"};
const TXJCaption STRTempRature{"Temp rature"};
const TXJCaption STRTempRature1{"Temp rature"};
const TXJCaption STRTempRatureAlimentation{"Temp rature alimentation"};
const TXJCaption STRTempRatureAlimentationDu{"Temp rature alimentation du"};
const TXJCaption STRTempRatureAlimentationDu1{"Temp rature alimentation du"};
const TXJCaption STRTempRatureAmbiante{"Temp rature ambiante"};
const TXJCaption STRTempRatureConstante{"Temp rature constante"};
const TXJCaption STRTempRatureDeEauChaude{"Temp rature de eau chaude"};
const TXJCaption STRTempRatureDeEauGlac{"Temp rature de eau glac"};
const TXJCaption STRTempRatureDePrChauffage{"Temp rature de pr chauffage"};
const TXJCaption STRTempRatureFixe{"Temp rature fixe"};
const TXJCaption STRTempRatureHumide{"Temp rature humide"};
const TXJCaption STRTempRatureMaximale{"Temp rature maximale"};
const TXJCaption STRTempRatureMaximale1{"Temp rature maximale"};
const TXJCaption STRTempRatureMaximale2{"Temp rature maximale"};
const TXJCaption STRTempRatureMinimale{"Temp rature minimale"};
const TXJCaption STRTempRatureMinimale1{"Temp rature minimale"};
const TXJCaption STRTempRatureMinimale2{"Temp rature minimale"};
const TXJCaption STRTemps{"Temps"};
// Has no % conversion. The letters n, s and z each sit between double quotes inside the text, and
// the whole text is also wrapped in literal double quotes, so the quotes are shown along with the
// words.
const TXJCaption STRTempsDeSimulation{"\"Temps de simulation: \"n\" minutes, \"s\" secondes et \"z\" millisecondes\""};
const TXJCaption STRTentativeAfficherUneErreur{"Tentative afficher une erreur"};
const TXJCaption STRTermin{"Termin"};
const TXJCaption STRTerminer{"Terminer"};
const TXJCaption STRTerminer1{"Terminer"};
const TXJCaption STRTerritorialVeltaOstral{"Territorial velta ostral"};
const TXJCaption STRTest{"Test"};
const TXJCaption STRTestAbs{"Test abs"};
const TXJCaption STRTestFacto{"Test facto"};
const TXJCaption STRThermostatique{"Thermostatique"};
const TXJCaption STRTiment{"Timent"};
const TXJCaption STRTiment1{"Timent"};
const TXJCaption STRTimentDeRence{"Timent de rence"};
const TXJCaption STRTimentExistant{"Timent existant"};
const TXJCaption STRTimentPropos{"Timent propos"};
const TXJCaption STRTiments{"Timents"};
const TXJCaption STRTimentUnique{"Timent unique"};
const TXJCaption STRTimentVide{"Timent vide"};
const TXJCaption STRToit{"Toit"};
const TXJCaption STRToiture{"Toiture"};
const TXJCaption STRToitureSousSolDalleSurSol{"Toiture sous sol dalle sur sol"};
const TXJCaption STRTol{"Tol"};
const TXJCaption STRToolbar{"Toolbar"};
const TXJCaption STRTotal{"Total"};
const TXJCaption STRTourDeRefroidissement{"Tour de refroidissement"};
const TXJCaption STRTous{"Tous"};
const TXJCaption STRToutesLesSources{"Toutes les sources"};
// Takes one string after the colon. For example, "a.txt" gives "Traitement du fichier : a.txt".
const TXJCaption STRTraitementDuFichier{"Traitement du fichier : %s"};
const TXJCaption STRTranglementCaniqueLa{"Tranglement canique la"};
const TXJCaption STRTutoriel{"Tutoriel"};
const TXJCaption STRType{"Type"};
const TXJCaption STRType1{"Type"};
const TXJCaption STRTypeDeBatimentNonReconnu{"Type de batiment non reconnu"};
const TXJCaption STRTypeDeBoucleEau{"Type de boucle eau"};
const TXJCaption STRTypeDeChauffeEau{"Type de chauffe eau"};
const TXJCaption STRTypeDeCompresseur{"Type de compresseur"};
const TXJCaption STRTypeDeConstruction{"Type de construction"};
const TXJCaption STRTypeDeContactAvecLeSol{"Type de contact avec le sol"};
const TXJCaption STRTypeDeFenTrage{"Type de fen trage"};
const TXJCaption STRTypeDeGulation{"Type de gulation"};
const TXJCaption STRTypeDeRefroidissement{"Type de refroidissement"};
const TXJCaption STRTypeDeSystMe{"Type de syst me"};
const TXJCaption STRTypeDeSystMeInconnu{"Type de syst me inconnu"};
const TXJCaption STRTypeDeTourDeRefroidissement{"Type de tour de refroidissement"};
const TXJCaption STRTypeDeZone{"Type de zone"};
const TXJCaption STRTypiques{"Typiques"};
const TXJCaption STRTypiquesDians{"Typiques dians"};
const TXJCaption STRUneCapacitInsuffisanteUn{"Une capacit insuffisante un"};
const TXJCaption STRUneChaudiReOuUn{"Une chaudi re ou un"};
const TXJCaption STRUneErreurEstProduite{"Une erreur est produite"};
const TXJCaption STRUneErreurEstProduite1{"Une erreur est produite"};
const TXJCaption STRUneErreurEstProduite2{"Une erreur est produite"};
const TXJCaption STRUneErreurEstProduite3{"Une erreur est produite"};
const TXJCaption STRUneErreurEstProduite4{"Une erreur est produite"};
const TXJCaption STRUneErreurEstProduiteDurant{"Une erreur est produite durant"};
const TXJCaption STRUneErreurEstProduiteDurant1{"Une erreur est produite durant"};
const TXJCaption STRUneErreurExCutionLorsDe{"Une erreur ex cution lors de"};
// STRUneErreurInterneEst through STRUneErreurInterneEst4 are five quoted sentences that differ
// only in the program name they carry; callers pick the one for the running program by identifier.
const TXJCaption STRUneErreurInterneEst{
    "Une erreur interne s'est produite lors de l'exécution du TORVA. Celui-ci sera donc fermé."};
const TXJCaption STRUneErreurInterneEst1{
    "Une erreur interne s'est produite lors de l'exécution du KAMIL. Celui-ci sera donc fermé."};
const TXJCaption STRUneErreurInterneEst2{
    "Une erreur interne s'est produite lors de l'exécution du KAL. Celui-ci sera donc fermé."};
const TXJCaption STRUneErreurInterneEst3{
    "Une erreur interne s'est produite lors de l'exécution du MOR. Celui-ci sera donc fermé."};
const TXJCaption STRUneErreurInterneEst4{
    "Une erreur interne s'est produite lors de l'exécution du DUV. Celui-ci sera donc fermé."};
const TXJCaption STRUnit{"Unit"};
const TXJCaption STRUnit1{"Unit"};
const TXJCaption STRUnitVentiloConvecteur{"Unit ventilo convecteur"};
const TXJCaption STRUnSystMeCvcaQuiNeDessert{"Un syst me cvca qui ne dessert"};
const TXJCaption STRUsageAuxil{"Usage auxil"};
const TXJCaption STRUsageChauffage{"Usage chauffage"};
const TXJCaption STRUsageClairageExt{"Usage clairage ext"};
const TXJCaption STRUsageClairageInt{"Usage clairage int"};
const TXJCaption STRUsageClimatisation{"Usage climatisation"};
const TXJCaption STRUsageEauChaude{"Usage eau chaude"};
const TXJCaption STRUsageFrigRation{"Usage frig ration"};
const TXJCaption STRUsageInterneSeulement{"Usage interne seulement"};
const TXJCaption STRUsageQuipement{"Usage quipement"};
const TXJCaption STRUsageRejetChaleur{"Usage rejet chaleur"};
const TXJCaption STRUsageSource{"Usage source"};
const TXJCaption STRUsageVentilation{"Usage ventilation"};
const TXJCaption STRUsageChauffageSuppl{"Usage chauffage suppl"};
const TXJCaption STRUtiliserUnitIp{"Utiliser unit ip"};
const TXJCaption STRUtiliserUnitSi{"Utiliser unit si"};
const TXJCaption STRVacuateurs{"Vacuateurs"};
const TXJCaption STRVacuateursHottes{"Vacuateurs hottes"};
const TXJCaption STRValeur{"Valeur"};
const TXJCaption STRValeursRetenues{"Valeurs retenues"};
// Takes two floats, each printed with six decimals. For example, 0.25 and 1 give "Variation :
// 0.250000 à 1.000000".
const TXJCaption STRVariation{"Variation : %f à %f"};
const TXJCaption STRVariationDe{"Variation de"};
// Takes one float printed with six decimals. For example, 2 gives "Variation Moyenne : 2.000000".
const TXJCaption STRVariationMoyenne{"Variation Moyenne : %f"};
const TXJCaption STRVariationSaisonniReDuPoint{"Variation saisonni re du point"};
const TXJCaption STRVelopper{"Velopper"};
const TXJCaption STRVenir{"Venir"};
const TXJCaption STRVenir1{"Venir"};
const TXJCaption STRVentilateur{"Ventilateur"};
const TXJCaption STRVentilateurDeReprisePrSent{"Ventilateur de reprise pr sent"};
const TXJCaption STRVentilateurs{"Ventilateurs"};
const TXJCaption STRVentilation{"Ventilation"};
const TXJCaption STRVersion{"Version"};
const TXJCaption STRVersion1{"Version"};
const TXJCaption STRVersionBdArchType{"Version bd arch type"};
const TXJCaption STRVersionExCutable{"Version ex cutable"};
const TXJCaption STRVersionFichier{"Version fichier"};
const TXJCaption STRVersionTorva{"Version torva"};
const TXJCaption STRVersionTa{"Version ta"};
const TXJCaption STRVersionXml{"Version xml"};
const TXJCaption STRVersionXmlInconnue{"Version xml inconnue"};
const TXJCaption STRVide{"Vide"};
const TXJCaption STRVide1{"Vide"};
// Placed between STRVide1 and STRVider, and listed at the same place in the table, out of
// alphabetical order.
const TXJCaption STRMettreAJourFichier{"Mettre a jour fichier"};
const TXJCaption STRVider{"Vider"};
const TXJCaption STRVilleAlmaBoulAuger{"Ville alma boul auger"};
const TXJCaption STRVilleAlmaParcIndustriel{"Ville alma parc industriel"};
const TXJCaption STRVilleAmos{"Ville amos"};
const TXJCaption STRVilleDeBaieComeau{"Ville de baie comeau"};
const TXJCaption STRVilleDeCoaticook{"Ville de coaticook"};
const TXJCaption STRVilleDeJoliette{"Ville de joliette"};
const TXJCaption STRVilleDeMagog{"Ville de magog"};
const TXJCaption STRVilleDeSherbrookeGalt{"Ville de sherbrooke galt"};
const TXJCaption STRVisitez{"Visitez"};
const TXJCaption STRAdresseWebKamil{"https://kamil.example.org"};
const TXJCaption STRVitesseVariable{"Vitesse variable"};
const TXJCaption STRVocation{"Vocation"};
const TXJCaption STRVocationDuTiment{"Vocation du timent"};
const TXJCaption STRVoir{"Voir"};
const TXJCaption STRVoirGraphique{"Voir graphique"};
const TXJCaption STRVotreFichierEnregistr{"Votre fichier a été enregistré sous le nom:"};
const TXJCaption STRVotreProjetSauvegard{"Votre projet sauvegard"};
const TXJCaption STRVoulezVousEnregistrerVos{"Voulez vous enregistrer vos"};
const TXJCaption STRVousDevezChoisirAuMoinsUn{"Vous devez choisir au moins un"};
const TXJCaption STRVousDevezRelancerUnCalcul{"Vous devez relancer un calcul"};
const TXJCaption STRVousNePouvezPasRerLes{"Vous ne pouvez pas rer les"};
const TXJCaption STRVousPouvezLancerAutosizing{"Vous pouvez lancer autosizing"};
const TXJCaption STRVrai{"Vrai"};
const TXJCaption STRZone{"Zone"};
// Holds "Zone :" with a colon; STRZone and STRZone2 hold the bare word.
const TXJCaption STRZone1{"Zone :"};
const TXJCaption STRZone2{"Zone"};
// Four arguments (string, string, float, float) and a final period.
const TXJCaption STRZoneAjustementDeDe{"Zone : %s, Ajustement de %s de %f à %f."};
// Five arguments; the fifth float follows "Normalisation :".
const TXJCaption STRZoneAjustementDeDe1{"Zone : %s, Ajustement de %s de %f à %f. Normalisation : %f"};
// Four arguments with the prefix "ZoneFen" in place of "Zone".
const TXJCaption STRZonefenAjustementDe{"ZoneFen : %s, Ajustement de %s de %f à %f."};
// Five arguments; the fifth float follows "Normalisation :".
const TXJCaption STRZonefenAjustementDe1{"ZoneFen : %s, Ajustement de %s de %f à %f. Normalisation : %f"};
const TXJCaption STRZones{"Zones"};
const TXJCaption STRZones1{"Zones"};
const TXJCaption STRZonesFonctionnelles{"Zones fonctionnelles"};
const TXJCaption STRQuickCustomizeColumn{"Quick customize column"};
// Takes two strings joined by "au". For example, "Janvier" and "Mars" give "Janvier au Mars".
const TXJCaption zSTRFmtStrAStr{"%s au %s"};
// Like zSTRFmtStrAStr but with a leading "du". The same two strings give "du Janvier au Mars".
const TXJCaption zSTRFmtDuStrAuStr{"du %s au %s"};
const TXJCaption zSTRImpressionAct{"Impression act"};
const TXJCaption zSTRImpression{"Impression"};
const TXJCaption zSTRStrNonDisponible{"Str non disponible"};
// Eight day captions (seven weekdays and a holiday); their texts follow the name rule and keep the
// prefix "Day".
const TXJCaption zSTRDayLun{"Day lun"};
const TXJCaption zSTRDayMar{"Day mar"};
const TXJCaption zSTRDayMer{"Day mer"};
const TXJCaption zSTRDayJeu{"Day jeu"};
const TXJCaption zSTRDayVen{"Day ven"};
const TXJCaption zSTRDaySam{"Day sam"};
const TXJCaption zSTRDayDim{"Day dim"};
const TXJCaption zSTRDayFerie{"Day ferie"};
// Lower-case, as is zSTRNon. STRNon above holds "Non" with a capital, so the two "non" captions
// differ in case.
const TXJCaption zSTROui{"oui"};
const TXJCaption zSTRNon{"non"};
const TXJCaption zSTRPointCardinalNord{"Point cardinal nord"};
const TXJCaption zSTRPointCardinalSud{"Point cardinal sud"};
const TXJCaption zSTRPointCardinalEst{"Point cardinal est"};
const TXJCaption zSTRPointCardinalOuest{"Point cardinal ouest"};
const TXJCaption zSTRPointCardinalNordEst{"Point cardinal nord est"};
const TXJCaption zSTRPointCardinalSudEst{"Point cardinal sud est"};
const TXJCaption zSTRPointCardinalSudOuest{"Point cardinal sud ouest"};
const TXJCaption zSTRPointCardinalNordOuest{"Point cardinal nord ouest"};
const TXJCaption zSTRMois{"Mois"};
const TXJCaption zSTRFont{"Font"};
const TXJCaption zSTRScheduleTypeTorvaOccupation{"Schedule type torva occupation"};
const TXJCaption zSTRScheduleTypeTorvaEclairage{"Schedule type torva eclairage"};
const TXJCaption zSTRScheduleTypeTorvaChargesAuxPrises{"Schedule type torva charges aux prises"};
const TXJCaption zSTRScheduleTypeTorvaProcedes{"Schedule type torva procedes"};
const TXJCaption zSTRScheduleTypeTorvaVentilation{"Schedule type torva ventilation"};
const TXJCaption zSTRScheduleTypeTorvaPointConsigneClimatisation{"Schedule type torva point consigne climatisation"};
const TXJCaption zSTRScheduleTypeTorvaPointConsigneChauffage{"Schedule type torva point consigne chauffage"};
const TXJCaption zSTRScheduleTypeTorvaDisponibiliteAirNeuf{"Schedule type torva disponibilite air neuf"};
const TXJCaption zSTRScheduleTypeTorvaEauChaudeSanitaire{"Schedule type torva eau chaude sanitaire"};
// Takes one string and wraps it in square brackets. For example, zStrUnit_Superficie_SI gives
// "[m²]".
const TXJCaption zSTRUnitsFormat{"[%s]"};
const TXJCaption zSTREdition{"Edition"};
const TXJCaption zSTRUnitDegF{"Unit deg f"};
const TXJCaption zSTRUnitOffOn{"Unit off on"};
const TXJCaption zSTRUnitPercent{"Unit percent"};
const TXJCaption zSTRUnitPied{"Unit pied"};
// Starts with "zStr" and not "zSTR" like its neighbours. The table row spells it the same way, and
// the name string has to match the identifier exactly, case included.
const TXJCaption zStrUnitPiedCarre{"Unit pied carre"};
const TXJCaption STRUsageAutres{"Usage autres"};
const TXJCaption STRUsageChargeAuxPrisesEtProcedes{"Usage charge aux prises et procedes"};
const TXJCaption STRUsageEauChaudeDomestique{"Usage eau chaude domestique"};
const TXJCaption STRUsageEclairageExt{"Usage eclairage ext"};
const TXJCaption STRUsageEclairageInt{"Usage eclairage int"};
const TXJCaption STRUsagePompesDiv{"Usage pompes div"};
const TXJCaption STRUsageRefrigeration{"Usage refrigeration"};
const TXJCaption STRUsageRejetDeChaleur{"Usage rejet de chaleur"};
const TXJCaption STRUsageTotal{"Usage total"};
const TXJCaption STRUsageVentilateurs{"Usage ventilateurs"};
const TXJCaption STRAucuneDates{"Aucune dates"};
const TXJCaption STRAjoutDeCeProfilImpossible{"Ajout de ce profil impossible"};
// Starts the unit pairs: each quantity has an _SI and an _IP caption, and the IP side writes feet
// as "pi".
const TXJCaption zStrUnit_ConductiviteThermique_SI{"W/m²-°C"};
const TXJCaption zStrUnit_ConductiviteThermique_IP{"BTU/h-pi²-°F"};
const TXJCaption zStrUnit_ConductiviteThermiquePerimetrique_SI{"W/m-°C"};
const TXJCaption zStrUnit_ConductiviteThermiquePerimetrique_IP{"BTU/h-pi-°F"};
// Both modes give the same text for consumption, so switching units leaves this label unchanged.
const TXJCaption zStrUnit_Consommation_SI{"kWh"};
const TXJCaption zStrUnit_Consommation_IP{"kWh"};
const TXJCaption zStrUnit_ConsommationSpecifique_SI{"kWh/m²"};
const TXJCaption zStrUnit_ConsommationSpecifique_IP{"kWh/pi²"};
// Written with a plain digit 3, while zStrUnit_CoutauVolumeGazNaturel_SI uses the superscript ³; a
// text search for one spelling does not find the other.
const TXJCaption zStrUnit_CoutauVolume_SI{"$/m3"};
const TXJCaption zStrUnit_CoutauVolume_IP{"$/pi3"};
const TXJCaption zStrUnit_DebitdAir_SI{"l/s"};
const TXJCaption zStrUnit_DebitdAir_IP{"PCM"};
// The text names the wall surface, so this unit carries more than the bare rate held by
// zStrUnit_DebitSpecifique_SI.
const TXJCaption zStrUnit_DebitdInfiltration_SI{"l/s /m² de mur extérieur"};
const TXJCaption zStrUnit_DebitdInfiltration_IP{"PCM/pi² de mur extérieur"};
const TXJCaption zStrUnit_DebitSpecifique_SI{"l/s /m²"};
const TXJCaption zStrUnit_DebitSpecifique_IP{"PCM/pi²"};
const TXJCaption zStrUnit_DensitedeChargeElectrique_SI{"W/m²"};
const TXJCaption zStrUnit_DensitedeChargeElectrique_IP{"W/pi²"};
const TXJCaption zStrUnit_DensitedeChargeThermique_SI{"W/m²"};
const TXJCaption zStrUnit_DensitedeChargeThermique_IP{"BTU/h / pi²"};
const TXJCaption zStrUnit_Distance_SI{"m"};
const TXJCaption zStrUnit_Distance_IP{"pi"};
const TXJCaption zStrUnit_Pression_SI{"kPa"};
// The imperial pressure unit is written out in words, while the SI side holds a symbol.
const TXJCaption zStrUnit_Pression_IP{"pouces d'eau"};
const TXJCaption zStrUnit_PuissanceElectrique_SI{"kW"};
// Electrical power reads kW in both modes, whereas thermal power switches to BTU/h on the IP side.
const TXJCaption zStrUnit_PuissanceElectrique_IP{"kW"};
const TXJCaption zStrUnit_PuissanceThermique_SI{"kW"};
const TXJCaption zStrUnit_PuissanceThermique_IP{"BTU/h"};
// The same single percent sign in both modes; it is text, not a conversion.
const TXJCaption zStrUnit_Rendement_SI{"%"};
const TXJCaption zStrUnit_Rendement_IP{"%"};
const TXJCaption zStrUnit_RendementEnergetique_SI{"EER"};
const TXJCaption zStrUnit_RendementEnergetique_IP{"EER"};
// The SI side reads RSI and the IP side reads R.
const TXJCaption zStrUnit_ResitanceThermique_SI{"RSI"};
const TXJCaption zStrUnit_ResitanceThermique_IP{"R"};
const TXJCaption zStrUnit_Superficie_SI{"m²"};
const TXJCaption zStrUnit_Superficie_IP{"pi²"};
const TXJCaption zStrUnit_Temperature_SI{"°C"};
const TXJCaption zStrUnit_Temperature_IP{"°F"};
const TXJCaption zStrUnit_Volume_SI{"m3"};
const TXJCaption zStrUnit_Volume_IP{"pi3"};
const TXJCaption zStrUnit_DensitedOccupation_SI{"m² / occupant"};
const TXJCaption zStrUnit_DensitedOccupation_IP{"pi² / occupant"};
const TXJCaption zStrUnit_ChaleurparOccupant_SI{"W / occupant"};
const TXJCaption zStrUnit_ChaleurparOccupant_IP{"BTU/h / occupant"};
const TXJCaption zStrUnit_DebitparOccupant_SI{"l/s / occupant"};
const TXJCaption zStrUnit_DebitparOccupant_IP{"PCM / occupant"};
const TXJCaption zStrUnit_PuissanceElectriqueLineaire_SI{"W/m"};
const TXJCaption zStrUnit_PuissanceElectriqueLineaire_IP{"W/pi"};
const TXJCaption zStrUnit_CoutauVolumeGazNaturel_SI{"$/m³"};
// The imperial side also reads cubic metres, so natural gas shows the same unit in both modes.
const TXJCaption zStrUnit_CoutauVolumeGazNaturel_IP{"$/m³"};
const TXJCaption zStrUnit_VolumeGazNaturel_SI{"m³"};
const TXJCaption zStrUnit_VolumeGazNaturel_IP{"m³"};
// Propane and fuel-oil costs read "$/litre" in both modes, and their volumes read "l".
const TXJCaption zStrUnit_CoutauVolumePropane_SI{"$/litre"};
const TXJCaption zStrUnit_CoutauVolumePropane_IP{"$/litre"};
const TXJCaption zStrUnit_VolumePropane_SI{"l"};
const TXJCaption zStrUnit_VolumePropane_IP{"l"};
const TXJCaption zStrUnit_CoutauVolumeMazout_SI{"$/litre"};
const TXJCaption zStrUnit_CoutauVolumeMazout_IP{"$/litre"};
const TXJCaption zStrUnit_VolumeMazout_SI{"l"};
const TXJCaption zStrUnit_VolumeMazout_IP{"l"};
// Twelve full month names follow, quoted with their accents.
const TXJCaption zSTRMoisJan{"Janvier"};
const TXJCaption zSTRMoisFev{"Février"};
const TXJCaption zSTRMoisMar{"Mars"};
const TXJCaption zSTRMoisAvr{"Avril"};
const TXJCaption zSTRMoisMai{"Mai"};
const TXJCaption zSTRMoisJui{"Juin"};
const TXJCaption zSTRMoisJul{"Juillet"};
const TXJCaption zSTRMoisAou{"Août"};
const TXJCaption zSTRMoisSep{"Septembre"};
const TXJCaption zSTRMoisOct{"Octobre"};
const TXJCaption zSTRMoisNov{"Novembre"};
const TXJCaption zSTRMoisDec{"Décembre"};
// The short month forms differ in length: "mars", "juin" and "août" are whole words, the others
// three letters. June gives "juin" and July "jui".
const TXJCaption zSTRMoisJanShort{"jan"};
const TXJCaption zSTRMoisFevShort{"fév"};
const TXJCaption zSTRMoisMarShort{"mars"};
const TXJCaption zSTRMoisAvrShort{"avr"};
const TXJCaption zSTRMoisMaiShort{"mai"};
const TXJCaption zSTRMoisJuiShort{"juin"};
const TXJCaption zSTRMoisJulShort{"jui"};
const TXJCaption zSTRMoisAouShort{"août"};
const TXJCaption zSTRMoisSepShort{"sep"};
const TXJCaption zSTRMoisOctShort{"oct"};
const TXJCaption zSTRMoisNovShort{"nov"};
const TXJCaption zSTRMoisDecShort{"déc"};
// The last caption defined; its row also closes the table.
const TXJCaption zStrUnit_Dollards{"$"};

namespace {

// One table row: the name under which a caption is passed to the localizer, and the caption's
// address.
struct TCaptionRow {
    // Points to a string literal, which has static storage, so the row stays valid for the whole
    // run. It must spell the caption's identifier exactly.
    const char* Name;
    // The address of the caption constant, not a copy of its text.
    PXJCaption Handle;
};

// Built at compile time: addresses of namespace-scope objects are constant expressions, so the
// table does not depend on when the captions themselves are constructed. Row order is the order in
// which InitCaptionsRes registers them, and it follows the order of the definitions above.
constexpr TCaptionRow CaptionRows[] = {
    {"STRBeta", &STRBeta},
    {"STRMsgConf_ReinitialiserValeurDefaut", &STRMsgConf_ReinitialiserValeurDefaut},
    {"STRAbsolue", &STRAbsolue},
    {"STRAccumulateurThermique", &STRAccumulateurThermique},
    {"STRAction", &STRAction},
    {"STRAdaptationPourTorva", &STRAdaptationPourTorva},
    {"STRAffichage", &STRAffichage},
    {"STRAffichageDesProfils", &STRAffichageDesProfils},
    {"STRAfficher", &STRAfficher},
    {"STRAfficherListeDesMessages", &STRAfficherListeDesMessages},
    {"STRAfinDePouvoirSoumettreUn", &STRAfinDePouvoirSoumettreUn},
    {"STRAggrGat", &STRAggrGat},
    {"STRAide", &STRAide},
    {"STRAide1", &STRAide1},
    {"STRAideLaCorrectionDesKwh", &STRAideLaCorrectionDesKwh},
    {"STRAideSur", &STRAideSur},
    {"STRAideSynchrone", &STRAideSynchrone},
    {"STRAirNeuf", &STRAirNeuf},
    {"STRAirNeufDesZones", &STRAirNeufDesZones},
    {"STRAjout", &STRAjout},
    {"STRAjouter", &STRAjouter},
    {"STRAjouterUneZoneFonctionnelle", &STRAjouterUneZoneFonctionnelle},
    {"STRAjouterUnSystMeCvcaAu", &STRAjouterUnSystMeCvcaAu},
    {"STRAjoutUnHoraire", &STRAjoutUnHoraire},
    {"STRAjoutUnHoraire1", &STRAjoutUnHoraire1},
    {"STRAjustementSelonLesTemp", &STRAjustementSelonLesTemp},
    {"STRAlimentation", &STRAlimentation},
    {"STRAlimentationIndirecte", &STRAlimentationIndirecte},
    {"STRAllerLaDescription", &STRAllerLaDescription},
    {"STRAnalyseDeProfils", &STRAnalyseDeProfils},
    {"STRAnalyseExeEstPasPrSent", &STRAnalyseExeEstPasPrSent},
    {"STRAnalyseHoraire", &STRAnalyseHoraire},
    {"STRAnneeMoisJourHeureMin", &STRAnneeMoisJourHeureMin},
    {"STRAnnuler", &STRAnnuler},
    {"STRAnnuler1", &STRAnnuler1},
    {"STRAntiCondensation", &STRAntiCondensation},
    {"STRAppelDePuissance", &STRAppelDePuissance},
    {"STRAppelsDePuissanceDe", &STRAppelsDePuissanceDe},
    {"STRAppelsDePuissanceObtenusPar", &STRAppelsDePuissanceObtenusPar},
    {"STRArchType", &STRArchType},
    {"STRAssurezVousQueLeTiment", &STRAssurezVousQueLeTiment},
    {"STRAtbzones", &STRAtbzones},
    {"STRAttentionIlEstPossibleQue", &STRAttentionIlEstPossibleQue},
    {"STRAttentionLesSultatsDe", &STRAttentionLesSultatsDe},
    {"STRAu", &STRAu},
    {"STRAucun", &STRAucun},
    {"STRAucunContact", &STRAucunContact},
    {"STRAucunDocumentDeCharg", &STRAucunDocumentDeCharg},
    {"STRAucune", &STRAucune},
    {"STRAucune1", &STRAucune1},
    {"STRAucuneAideAdditionnelle", &STRAucuneAideAdditionnelle},
    {"STRAucunFichierOuvert", &STRAucunFichierOuvert},
    {"STRAucunProblMe", &STRAucunProblMe},
    {"STRAucunStreamOriginal", &STRAucunStreamOriginal},
    {"STRAucunSystMe", &STRAucunSystMe},
    {"STRAucunTypeNeCorrespondAux", &STRAucunTypeNeCorrespondAux},
    {"STRAutrePrCisez", &STRAutrePrCisez},
    {"STRAutres", &STRAutres},
    {"STRAutre", &STRAutre},
    {"STRAvertissement", &STRAvertissement},
    {"STRAvertissements", &STRAvertissements},
    {"STRAvertissements1", &STRAvertissements1},
    {"STRAvertissementsErreurs", &STRAvertissementsErreurs},
    {"STRAzimutDuTiment", &STRAzimutDuTiment},
    {"STRBas", &STRBas},
    {"STRBasseTempRature", &STRBasseTempRature},
    {"STRBit", &STRBit},
    {"STRBitAir", &STRBitAir},
    {"STRBitAirSpCifique", &STRBitAirSpCifique},
    {"STRBitAirVentilation", &STRBitAirVentilation},
    {"STRBoTeDeRivation", &STRBoTeDeRivation},
    {"STRBoucleEauChaude", &STRBoucleEauChaude},
    {"STRBoucleEauGlac", &STRBoucleEauGlac},
    {"STRBoucleEauMitig", &STRBoucleEauMitig},
    {"STRButDeLaPrCalibration", &STRButDeLaPrCalibration},
    {"STRCalculatrice", &STRCalculatrice},
    {"STRCalculDuPrismPour", &STRCalculDuPrismPour},
    {"STRCalculDuPrismPour1", &STRCalculDuPrismPour1},
    {"STRCalculDuPrismPourLeGaz", &STRCalculDuPrismPourLeGaz},
    {"STRCalculDuPrismPourLeGaz1", &STRCalculDuPrismPourLeGaz1},
    {"STRCalculDuPrismPourLeMazout", &STRCalculDuPrismPourLeMazout},
    {"STRCalculDuPrismPourLeMazout1", &STRCalculDuPrismPourLeMazout1},
    {"STRCalculDuPrismPourLePropane", &STRCalculDuPrismPourLePropane},
    {"STRCalculDuPrismPourLePropane1", &STRCalculDuPrismPourLePropane1},
    {"STRCalculer", &STRCalculer},
    {"STRCalculRequis", &STRCalculRequis},
    {"STRCalibration", &STRCalibration},
    {"STRCalibrationAssist", &STRCalibrationAssist},
    {"STRCalibrationAssist1", &STRCalibrationAssist1},
    {"STRCancel", &STRCancel},
    {"STRCapacitParRefroidisseur", &STRCapacitParRefroidisseur},
    {"STRCars", &STRCars},
    {"STRCategory", &STRCategory},
    {"STRCatGorie", &STRCatGorie},
    {"STRCatGorieDeZone", &STRCatGorieDeZone},
    {"STRCelleCiFutSujetteUne", &STRCelleCiFutSujetteUne},
    {"STRCentraleThermique", &STRCentraleThermique},
    {"STRCentre", &STRCentre},
    {"STRCentreCommercial", &STRCentreCommercial},
    {"STRCeProjetCrDansUne", &STRCeProjetCrDansUne},
    {"STRCeProjetNeSeQualifiePas", &STRCeProjetNeSeQualifiePas},
    {"STRCeProjetSeQualifiePourUne", &STRCeProjetSeQualifiePourUne},
    {"STRCeProjetSeQualifiePourUne1", &STRCeProjetSeQualifiePourUne1},
    {"STRCeProjetSeQualifiePourUne2", &STRCeProjetSeQualifiePourUne2},
    {"STRCetteActionSupprimeraToutes", &STRCetteActionSupprimeraToutes},
    {"STRCetteOptionDeGulationEst", &STRCetteOptionDeGulationEst},
    {"STRChaleurLatente", &STRChaleurLatente},
    {"STRChaleurLatentePersonne", &STRChaleurLatentePersonne},
    {"STRChaleurSensible", &STRChaleurSensible},
    {"STRChaleurSensiblePersonne", &STRChaleurSensiblePersonne},
    {"STRChambresFroides", &STRChambresFroides},
    {"STRChambresFroides1", &STRChambresFroides1},
    {"STRChangementDuSystMeUnit", &STRChangementDuSystMeUnit},
    {"STRChangementNonPrVu", &STRChangementNonPrVu},
    {"STRChargeAuxPrisesDesZones", &STRChargeAuxPrisesDesZones},
    {"STRChargeMaximale", &STRChargeMaximale},
    {"STRChargementDeLaListeDeProfil", &STRChargementDeLaListeDeProfil},
    {"STRChargementDuTiment", &STRChargementDuTiment},
    {"STRCharger", &STRCharger},
    {"STRChargesAuxPrises", &STRChargesAuxPrises},
    {"STRChaudiRe", &STRChaudiRe},
    {"STRChauffage", &STRChauffage},
    {"STRChauffageAppointRiphRique", &STRChauffageAppointRiphRique},
    {"STRChoisirDossierDestination", &STRChoisirDossierDestination},
    {"STRChoisirLeDossier", &STRChoisirLeDossier},
    {"STRChsldCentreAccueil", &STRChsldCentreAccueil},
    {"STRCitDeWestmount", &STRCitDeWestmount},
    {"STRClairage", &STRClairage},
    {"STRClairageChargesAuxPrisesEt", &STRClairageChargesAuxPrisesEt},
    {"STRClairageExtRieur", &STRClairageExtRieur},
    {"STRClairageIntRieur", &STRClairageIntRieur},
    {"STRClasse", &STRClasse},
    {"STRClasse1", &STRClasse1},
    {"STRClasse10", &STRClasse10},
    {"STRClasse11", &STRClasse11},
    {"STRClasse12", &STRClasse12},
    {"STRClasse13", &STRClasse13},
    {"STRClasse14", &STRClasse14},
    {"STRClasse15", &STRClasse15},
    {"STRClasse2", &STRClasse2},
    {"STRClasse3", &STRClasse3},
    {"STRClasse4", &STRClasse4},
    {"STRClasse5", &STRClasse5},
    {"STRClasse6", &STRClasse6},
    {"STRClasse7", &STRClasse7},
    {"STRClasse8", &STRClasse8},
    {"STRClasse9", &STRClasse9},
    {"STRClasses", &STRClasses},
    {"STRClasses1", &STRClasses1},
    {"STRClasses2", &STRClasses2},
    {"STRClasses3", &STRClasses3},
    {"STRClasses4", &STRClasses4},
    {"STRClasses5", &STRClasses5},
    {"STRClimatis", &STRClimatis},
    {"STRClimatisation", &STRClimatisation},
    {"STRClimatisationSansUtilisation", &STRClimatisationSansUtilisation},
    {"STRCo", &STRCo},
    {"STRCoefficientCars", &STRCoefficientCars},
    {"STRCoefficientCarsDuFenTrage", &STRCoefficientCarsDuFenTrage},
    {"STRColler", &STRColler},
    {"STRColonneInconnue", &STRColonneInconnue},
    {"STRCombustible", &STRCombustible},
    {"STRCommentaires", &STRCommentaires},
    {"STRCommerceDeTail", &STRCommerceDeTail},
    {"STRComparaison", &STRComparaison},
    {"STRComparaisonBatiments", &STRComparaisonBatiments},
    {"STRComplexeSportif", &STRComplexeSportif},
    {"STRCompresseurs", &STRCompresseurs},
    {"STRCompression", &STRCompression},
    {"STRCompressionDe", &STRCompressionDe},
    {"STRCompteursCommunicants", &STRCompteursCommunicants},
    {"STRComptoirsFrig", &STRComptoirsFrig},
    {"STRComptoirsFrig1", &STRComptoirsFrig1},
    {"STRCondensationRejetDeChaleur", &STRCondensationRejetDeChaleur},
    {"STRCondenseurs", &STRCondenseurs},
    {"STRConditionnementDeAir", &STRConditionnementDeAir},
    {"STRCondoIndustriel", &STRCondoIndustriel},
    {"STRConductance", &STRConductance},
    {"STRConductanceDuFenTrageDes", &STRConductanceDuFenTrageDes},
    {"STRConductivitThermique", &STRConductivitThermique},
    {"STRConduitChaud", &STRConduitChaud},
    {"STRConduitFroid", &STRConduitFroid},
    {"STRConfirmation", &STRConfirmation},
    {"STRControleTemperatureCVC", &STRControleTemperatureCVC},
    {"STRConsommation", &STRConsommation},
    {"STRConsommation1", &STRConsommation1},
    {"STRConsommationSpCifique", &STRConsommationSpCifique},
    {"STRConsommationTotale", &STRConsommationTotale},
    {"STRConsultezAideEnLignePour", &STRConsultezAideEnLignePour},
    {"STRContactAvecLeSol", &STRContactAvecLeSol},
    {"STRContrLe", &STRContrLe},
    {"STRControle", &STRControle},
    {"STRContrLeAntiCondensation", &STRContrLeAntiCondensation},
    {"STRContrLeDeLaPressionDe", &STRContrLeDeLaPressionDe},
    {"STRContrLeParSondeDeCo", &STRContrLeParSondeDeCo},
    {"STRCoopRativeGionaleSaint", &STRCoopRativeGionaleSaint},
    {"STRCop", &STRCop},
    {"STRCopierTableau", &STRCopierTableau},
    {"STRCopieDe", &STRCopieDe},
    {"STRCopieDeCuritVersFichier", &STRCopieDeCuritVersFichier},
    {"STRCopier", &STRCopier},
    {"STRCopierLesDonnEs", &STRCopierLesDonnEs},
    {"STRCorrection", &STRCorrection},
    {"STRCrAtionUnNouveauSystMe", &STRCrAtionUnNouveauSystMe},
    {"STRCrErUnTimentVide", &STRCrErUnTimentVide},
    {"STRCuisson", &STRCuisson},
    {"STRCupRateur", &STRCupRateur},
    {"STRCupRationDeChaleur", &STRCupRationDeChaleur},
    {"STRCvca", &STRCvca},
    {"STRCvcaAjustementDeDe", &STRCvcaAjustementDeDe},
    {"STRCvcaAjustementDeDe1", &STRCvcaAjustementDeDe1},
    {"STRCvcaCentral", &STRCvcaCentral},
    {"STRCvcaCombAjustementDe", &STRCvcaCombAjustementDe},
    {"STRCvcaCombAjustementDe1", &STRCvcaCombAjustementDe1},
    {"STRCvcaDebitAjustementDe", &STRCvcaDebitAjustementDe},
    {"STRCvcaTerminal", &STRCvcaTerminal},
    {"STRCycleConomiseur", &STRCycleConomiseur},
    {"STRDalle", &STRDalle},
    {"STRDalleSurSol", &STRDalleSurSol},
    {"STRDate", &STRDate},
    {"STRDateDeDebut", &STRDateDeDebut},
    {"STRDateDeFin", &STRDateDeFin},
    {"STRDateDeFinDeRiode", &STRDateDeFinDeRiode},
    {"STRDateEtHeure", &STRDateEtHeure},
    {"STRDateHeure", &STRDateHeure},
    {"STRDe", &STRDe},
    {"STRDegr", &STRDegr},
    {"STRDeMurExtRieur", &STRDeMurExtRieur},
    {"STRDensitClairage", &STRDensitClairage},
    {"STRDensitClairageExtRieur", &STRDensitClairageExtRieur},
    {"STRDensitClairageExtRieurDu", &STRDensitClairageExtRieurDu},
    {"STRDensitClairageIntRieur", &STRDensitClairageIntRieur},
    {"STRDensitOccupation", &STRDensitOccupation},
    {"STRDerniRe", &STRDerniRe},
    {"STRDescriptif", &STRDescriptif},
    {"STRDescription", &STRDescription},
    {"STRDescriptionDuTiment", &STRDescriptionDuTiment},
    {"STRDescriptionNonTrouv", &STRDescriptionNonTrouv},
    {"STRDialogue", &STRDialogue},
    {"STRMediane", &STRMediane},
    {"STRDians", &STRDians},
    {"STRDiansTendues", &STRDiansTendues},
    {"STRDiansTous", &STRDiansTous},
    {"STRDimensionnementAutomatique", &STRDimensionnementAutomatique},
    {"STRDisponibilitAirNeuf", &STRDisponibilitAirNeuf},
    {"STRDonnEsArchitecturales", &STRDonnEsArchitecturales},
    {"STRDonnEsDisponibles", &STRDonnEsDisponibles},
    {"STRDonnEsInsuffisantesSeulement", &STRDonnEsInsuffisantesSeulement},
    {"STRDonnEsManquantes", &STRDonnEsManquantes},
    {"STRDonnEsManquantes1", &STRDonnEsManquantes1},
    {"STRDonnEsModifiEs", &STRDonnEsModifiEs},
    {"STRDonnEsOrologiques", &STRDonnEsOrologiques},
    {"STRDonnEsOrologiques1", &STRDonnEsOrologiques1},
    {"STRDonnEsSurLaConsommation", &STRDonnEsSurLaConsommation},
    {"STRDossierDestinationInexistant", &STRDossierDestinationInexistant},
    {"STRDossierSourceInexistant", &STRDossierSourceInexistant},
    {"STRDu", &STRDu},
    {"STRDuire", &STRDuire},
    {"STRDupliquer", &STRDupliquer},
    {"STRDupliquer1", &STRDupliquer1},
    {"STRDupliquerLeTiment", &STRDupliquerLeTiment},
    {"STREauChaudeSanitaire", &STREauChaudeSanitaire},
    {"STREer", &STREer},
    {"STREfficacitChauffage", &STREfficacitChauffage},
    {"STREfficacitClimatisation", &STREfficacitClimatisation},
    {"STREfficacitDeChauffageDes", &STREfficacitDeChauffageDes},
    {"STREfficacitDeClimatisation", &STREfficacitDeClimatisation},
    {"STREfficacitDeClimatisationDes", &STREfficacitDeClimatisationDes},
    {"STREfficacitDeLaClimatisation", &STREfficacitDeLaClimatisation},
    {"STREfficacitDesCupRateurs", &STREfficacitDesCupRateurs},
    {"STREfficacitDesRefroidisseurs", &STREfficacitDesRefroidisseurs},
    {"STREfficacitDuCombustible", &STREfficacitDuCombustible},
    {"STREfficacitDuCombustibleDes", &STREfficacitDuCombustibleDes},
    {"STREfficacitDuCupRateur", &STREfficacitDuCupRateur},
    {"STREmplacementDesRapports", &STREmplacementDesRapports},
    {"STREnglish", &STREnglish},
    {"STREnImportantDansCette", &STREnImportantDansCette},
    {"STREnregistrer", &STREnregistrer},
    {"STREnregistrer1", &STREnregistrer1},
    {"STREnregistrerLeProjetCourant", &STREnregistrerLeProjetCourant},
    {"STREnregistrerLeProjetCourant1", &STREnregistrerLeProjetCourant1},
    {"STREnregistrerSous", &STREnregistrerSous},
    {"STREnthalpie", &STREnthalpie},
    {"STREntraNementVitesseVariable", &STREntraNementVitesseVariable},
    {"STREnveloppe", &STREnveloppe},
    {"STREps", &STREps},
    {"STRErreur", &STRErreur},
    {"STRErreur1", &STRErreur1},
    {"STRErreur2", &STRErreur2},
    {"STRErreur3", &STRErreur3},
    {"STRErreurAvecGetprocaddressDe", &STRErreurAvecGetprocaddressDe},
    {"STRErreurBuildingNonFini", &STRErreurBuildingNonFini},
    {"STRErreurDansLesDonnEsLe", &STRErreurDansLesDonnEsLe},
    {"STRErreurDeSauvegardeAucunId", &STRErreurDeSauvegardeAucunId},
    {"STRErreurDurantImportation", &STRErreurDurantImportation},
    {"STRErreurDurantInitialisation", &STRErreurDurantInitialisation},
    {"STRErreurDurantLaCompression", &STRErreurDurantLaCompression},
    {"STRErreurDurantLaCopieDe", &STRErreurDurantLaCopieDe},
    {"STRErreurDurantLaCrAtionDu", &STRErreurDurantLaCrAtionDu},
    {"STRErreurDurantLaMiseJourDe", &STRErreurDurantLaMiseJourDe},
    {"STRErreurGetzonevalueVocid", &STRErreurGetzonevalueVocid},
    {"STRErreurIdInvalide", &STRErreurIdInvalide},
    {"STRErreurImpossibleDeLancer", &STRErreurImpossibleDeLancer},
    {"STRErreurInconnuesLorsDeLa", &STRErreurInconnuesLorsDeLa},
    {"STRErreurLorsDeLaLectureDu", &STRErreurLorsDeLaLectureDu},
    {"STRErreurProjetNonFini", &STRErreurProjetNonFini},
    {"STRErreurs", &STRErreurs},
    {"STRErreurs1", &STRErreurs1},
    {"STRErreurVocid", &STRErreurVocid},
    {"STREstInexistante", &STREstInexistante},
    {"STRExCuter", &STRExCuter},
    {"STRExCuterPelkor", &STRExCuterPelkor},
    {"STRExiste", &STRExiste},
    {"STRExistePas", &STRExistePas},
    {"STRExplorateur", &STRExplorateur},
    {"STRExportation", &STRExportation},
    {"STRExportation1", &STRExportation1},
    {"STRExportationSuiteLa", &STRExportationSuiteLa},
    {"STRExportationUssie", &STRExportationUssie},
    {"STRExporter", &STRExporter},
    {"STRExporter1", &STRExporter1},
    {"STRFacteurDePuissance", &STRFacteurDePuissance},
    {"STRFacteurOmbrageScDuFen", &STRFacteurOmbrageScDuFen},
    {"STRFacturation", &STRFacturation},
    {"STRFaux", &STRFaux},
    {"STRFenTrage", &STRFenTrage},
    {"STRFermer", &STRFermer},
    {"STRFficacitRefroidisseurs", &STRFficacitRefroidisseurs},
    {"STRFichier", &STRFichier},
    {"STRFichierBeeaIniIntrouvable", &STRFichierBeeaIniIntrouvable},
    {"STRFichierCorrompu", &STRFichierCorrompu},
    {"STRFichierFerm", &STRFichierFerm},
    {"STRFichierFerm1", &STRFichierFerm1},
    {"STRFichierInexistant", &STRFichierInexistant},
    {"STRFichierManquant", &STRFichierManquant},
    {"STRFichierManquant1", &STRFichierManquant1},
    {"STRFichierOuvert", &STRFichierOuvert},
    {"STRFichierKalWqa", &STRFichierKalWqa},
    {"STRFichierKalWqaWqv", &STRFichierKalWqaWqv},
    {"STRFichiers", &STRFichiers},
    {"STRFichierTorvaTorva", &STRFichierTorvaTorva},
    {"STRFichierTorvaTorvaTorva", &STRFichierTorvaTorvaTorva},
    {"STRFichierTorvaSimpleTiment", &STRFichierTorvaSimpleTiment},
    {"STRFichiersLogiciel", &STRFichiersLogiciel},
    {"STRFichierSoumission", &STRFichierSoumission},
    {"STRFichiersProjet", &STRFichiersProjet},
    {"STRFichiersProjet1", &STRFichiersProjet1},
    {"STRFichiersProjetKal", &STRFichiersProjetKal},
    {"STRFichiersSoumission", &STRFichiersSoumission},
    {"STRFichiersSoumissionKal", &STRFichiersSoumissionKal},
    {"STRFichierTexteTxtTxt", &STRFichierTexteTxtTxt},
    {"STRFichierUsag", &STRFichierUsag},
    {"STRFonctionnement", &STRFonctionnement},
    {"STRFormatDeFichierHistoriqueNon", &STRFormatDeFichierHistoriqueNon},
    {"STRFormatDeFichierInconnu", &STRFormatDeFichierInconnu},
    {"STRFormatInconnu", &STRFormatInconnu},
    {"STRFormatNonSupport", &STRFormatNonSupport},
    {"STRFormeDuBatiment", &STRFormeDuBatiment},
    {"STRFrancais", &STRFrancais},
    {"STRFrigRation", &STRFrigRation},
    {"STRFrQuence", &STRFrQuence},
    {"STRFu", &STRFu},
    {"STRGainInterneChaleurLatente", &STRGainInterneChaleurLatente},
    {"STRGainInterneChaleurSensible", &STRGainInterneChaleurSensible},
    {"STRGazNaturel", &STRGazNaturel},
    {"STRGazNaturel1", &STRGazNaturel1},
    {"STRGazNaturelTotal", &STRGazNaturelTotal},
    {"STRGazPropane", &STRGazPropane},
    {"STRGestionnaireHoraires", &STRGestionnaireHoraires},
    {"STRGestionnaireHoraires1", &STRGestionnaireHoraires1},
    {"STRGivrage", &STRGivrage},
    {"STRGrandeSurface", &STRGrandeSurface},
    {"STRGraphique", &STRGraphique},
    {"STRGraphiqueNo", &STRGraphiqueNo},
    {"STRGraphiques", &STRGraphiques},
    {"STRGraphiquesDeConsommation", &STRGraphiquesDeConsommation},
    {"STRGroupe", &STRGroupe},
    {"STRGroupe1", &STRGroupe1},
    {"STRGroupe2", &STRGroupe2},
    {"STRGsus", &STRGsus},
    {"STRGuideDesRencesAu", &STRGuideDesRencesAu},
    {"STRGuideDesRencesXjChm", &STRGuideDesRencesXjChm},
    {"STRGuideDesRencesVeltaOs", &STRGuideDesRencesVeltaOs},
    {"STRGuidePelkor", &STRGuidePelkor},
    {"STRGuideThodologique", &STRGuideThodologique},
    {"STRGuideThodologiqueIntrouvable", &STRGuideThodologiqueIntrouvable},
    {"STRGulation", &STRGulation},
    {"STRRegulationDeLEclairage", &STRRegulationDeLEclairage},
    {"STRGulationDuBit", &STRGulationDuBit},
    {"STRGulationDuBitDe", &STRGulationDuBitDe},
    {"STRGulationParCommande", &STRGulationParCommande},
    {"STRHaut", &STRHaut},
    {"STRHauteTempRature", &STRHauteTempRature},
    {"STRHeureClasse", &STRHeureClasse},
    {"STRHeureNormale", &STRHeureNormale},
    {"STRHeureNormale1", &STRHeureNormale1},
    {"STRHeures", &STRHeures},
    {"STRHistorique", &STRHistorique},
    {"STRHoraire", &STRHoraire},
    {"STRHoraireExploitation", &STRHoraireExploitation},
    {"STRHoraires", &STRHoraires},
    {"STRHumidification", &STRHumidification},
    {"STRHumiditRelative", &STRHumiditRelative},
    {"STRHumiditRelativeMinimale", &STRHumiditRelativeMinimale},
    {"STRHumiditRelativeMinimale1", &STRHumiditRelativeMinimale1},
    {"STRCopyrightVeltaOstral", &STRCopyrightVeltaOstral},
    {"STRTrademarkMessage", &STRTrademarkMessage},
    {"STRLicenceMessage", &STRLicenceMessage},
    {"STRVeltaOstral", &STRVeltaOstral},
    {"STRId", &STRId},
    {"STRIdentificationDuTiment", &STRIdentificationDuTiment},
    {"STRIgnor", &STRIgnor},
    {"STRIie", &STRIie},
    {"STRIlAgitUnFichierTorva", &STRIlAgitUnFichierTorva},
    {"STRIlAgitUnFichierTorva1", &STRIlAgitUnFichierTorva1},
    {"STRIlAucuneVocationDe", &STRIlAucuneVocationDe},
    {"STRIlEstImpossibleImporterDu", &STRIlEstImpossibleImporterDu},
    {"STRImmeubleDeBureaux", &STRImmeubleDeBureaux},
    {"STRImmeubleSidentielLogements", &STRImmeubleSidentielLogements},
    {"STRImportation", &STRImportation},
    {"STRImportationCompl", &STRImportationCompl},
    {"STRImportationUneCatGorieDe", &STRImportationUneCatGorieDe},
    {"STRImporter", &STRImporter},
    {"STRImporter1", &STRImporter1},
    {"STRImportee", &STRImportee},
    {"STRImporterCatGorieDeZone", &STRImporterCatGorieDeZone},
    {"STRImporterRelev", &STRImporterRelev},
    {"STRImpossibleCraserLeFichier", &STRImpossibleCraserLeFichier},
    {"STRImpossibleDeChargerLa", &STRImpossibleDeChargerLa},
    {"STRImpossibleDeCrErLeDossier", &STRImpossibleDeCrErLeDossier},
    {"STRImpossibleEnregistrerLe", &STRImpossibleEnregistrerLe},
    {"STRImpossibleExCuterExcel", &STRImpossibleExCuterExcel},
    {"STRImpossibleInitialiserLe", &STRImpossibleInitialiserLe},
    {"STRInc", &STRInc},
    {"STRInc1", &STRInc1},
    {"STRIndiquezLesSultatsDeVos", &STRIndiquezLesSultatsDeVos},
    {"STRInfiltration", &STRInfiltration},
    {"STRInfo", &STRInfo},
    {"STRInfoMeteos", &STRInfoMeteos},
    {"STRInformation", &STRInformation},
    {"String1", &String1},
    {"String11", &String11},
    {"String12", &String12},
    {"String13", &String13},
    {"String14", &String14},
    {"String15", &String15},
    {"String18", &String18},
    {"STRInit", &STRInit},
    {"STRInitKw", &STRInitKw},
    {"STRIsolation", &STRIsolation},
    {"STRIsolationDalleSurSolUniforme", &STRIsolationDalleSurSolUniforme},
    {"STRIsolationDeLaDalleSurSol", &STRIsolationDeLaDalleSurSol},
    {"STRIsolationDeLaToitureDes", &STRIsolationDeLaToitureDes},
    {"STRIsolationDeLaToitureUniforme", &STRIsolationDeLaToitureUniforme},
    {"STRIsolationDesMurs", &STRIsolationDesMurs},
    {"STRIsolationDesMursDeSousSol", &STRIsolationDesMursDeSousSol},
    {"STRIsolationDesMursDeSousSols", &STRIsolationDesMursDeSousSols},
    {"STRIsolationDesMursExtRieurs", &STRIsolationDesMursExtRieurs},
    {"STRIsolationDesMursExtRieurs1", &STRIsolationDesMursExtRieurs1},
    {"STRIsolationMurs", &STRIsolationMurs},
    {"STRItem", &STRItem},
    {"STRItmax", &STRItmax},
    {"STRJetEngineCr", &STRJetEngineCr},
    {"STRJour", &STRJour},
    {"STRJours", &STRJours},
    {"STRKwh", &STRKwh},
    {"STRLaBaseDeDonnEsMise", &STRLaBaseDeDonnEsMise},
    {"STRLaCalibrationAssistEst", &STRLaCalibrationAssistEst},
    {"STRLambda", &STRLambda},
    {"STRLamesAdmissionSur", &STRLamesAdmissionSur},
    {"STRLamesAdmissionSur1", &STRLamesAdmissionSur1},
    {"STRLaMiseJourDeLaBaseDe", &STRLaMiseJourDeLaBaseDe},
    {"STRLancementDeAnalyseDe", &STRLancementDeAnalyseDe},
    {"STRLancer", &STRLancer},
    {"STRLancerLeCalculPourAutosizing", &STRLancerLeCalculPourAutosizing},
    {"STRLangue", &STRLangue},
    {"STRLangueInconnue", &STRLangueInconnue},
    {"STRLargeur", &STRLargeur},
    {"STRLaVilleDeJonquiReQuendrel", &STRLaVilleDeJonquiReQuendrel},
    {"STRLaVocationEstInvalide", &STRLaVocationEstInvalide},
    {"STRLection", &STRLection},
    {"STRLectionImpossibleTiment", &STRLectionImpossibleTiment},
    {"STRLectionner", &STRLectionner},
    {"STRLectionnerLeTiment", &STRLectionnerLeTiment},
    {"STRLectricit", &STRLectricit},
    {"STRLectricitTotal", &STRLectricitTotal},
    {"STRLectureImpossibleFormatNon", &STRLectureImpossibleFormatNon},
    {"STRLeDossierDeDestinationDes", &STRLeDossierDeDestinationDes},
    {"STRLeFichierTemplate", &STRLeFichierTemplate},
    {"STRLeFichierTemplateEstPas", &STRLeFichierTemplateEstPas},
    {"STRLeNomDeLaFeuilleEstPas", &STRLeNomDeLaFeuilleEstPas},
    {"STRLeProjetSeraSauvegardEn", &STRLeProjetSeraSauvegardEn},
    {"STRLesDonnEsOsNeSontPlus", &STRLesDonnEsOsNeSontPlus},
    {"STRLesParamTresSontInvalides", &STRLesParamTresSontInvalides},
    {"STRLesRiodesDeFacturation", &STRLesRiodesDeFacturation},
    {"STRLimiteInfRieurePourLaTemp", &STRLimiteInfRieurePourLaTemp},
    {"STRLimiteSupRieurePourLaTemp", &STRLimiteSupRieurePourLaTemp},
    {"STRListe", &STRListe},
    {"STRLocal", &STRLocal},
    {"STRLog", &STRLog},
    {"STRLongueur", &STRLongueur},
    {"STRLorsDeLaSimulation", &STRLorsDeLaSimulation},
    {"STRMarchAlimentation", &STRMarchAlimentation},
    {"STRMarrageDuModuleAnalyseDe", &STRMarrageDuModuleAnalyseDe},
    {"STRMax", &STRMax},
    {"STRMazout", &STRMazout},
    {"STRMazoutTotal", &STRMazoutTotal},
    {"STRMe", &STRMe},
    {"STRMenu", &STRMenu},
    {"STRMessage", &STRMessage},
    {"STRMessages", &STRMessages},
    {"STRMessages1", &STRMessages1},
    {"STRMesuresCalculEsParLe", &STRMesuresCalculEsParLe},
    {"STRMesuresCalculEsParLeEe", &STRMesuresCalculEsParLeEe},
    {"STRMesuresCalculEsParLeNie", &STRMesuresCalculEsParLeNie},
    {"STRMin", &STRMin},
    {"STRMiseNiveauPar", &STRMiseNiveauPar},
    {"STRModeDeCalibration", &STRModeDeCalibration},
    {"STRModeDeGulation", &STRModeDeGulation},
    {"STRModificationUnSystMeCvca", &STRModificationUnSystMeCvca},
    {"STRModmart", &STRModmart},
    {"STRModulationDuBrLeur", &STRModulationDuBrLeur},
    {"STRMonozoneAirMakeup", &STRMonozoneAirMakeup},
    {"STRMonozoneAirMakeup1", &STRMonozoneAirMakeup1},
    {"STRMonozoneAirNeuf", &STRMonozoneAirNeuf},
    {"STRMonozoneAirNeufPour", &STRMonozoneAirNeufPour},
    {"STRMonozoneAssemblConstant", &STRMonozoneAssemblConstant},
    {"STRMonozoneAssemblConstant1", &STRMonozoneAssemblConstant1},
    {"STRMonozoneMonoblocConstant", &STRMonozoneMonoblocConstant},
    {"STRMonozoneMonoblocConstant1", &STRMonozoneMonoblocConstant1},
    {"STRMonozoneSimpleConduit", &STRMonozoneSimpleConduit},
    {"STRMonozoneSystMe", &STRMonozoneSystMe},
    {"STRMonozoneSystMe1", &STRMonozoneSystMe1},
    {"STRMonozoneSystMeAir", &STRMonozoneSystMeAir},
    {"STRMonozoneSystMeAir1", &STRMonozoneSystMeAir1},
    {"STRMonozoneSystMeSimple", &STRMonozoneSystMeSimple},
    {"STRMonozoneSystMeSimple1", &STRMonozoneSystMeSimple1},
    {"STRMoteursDesPompesDe", &STRMoteursDesPompesDe},
    {"STRMoteursDesPompesVitesse", &STRMoteursDesPompesVitesse},
    {"STRMoteursDesVentilateurs", &STRMoteursDesVentilateurs},
    {"STRMoyenneTempRature", &STRMoyenneTempRature},
    {"STRMurs", &STRMurs},
    {"STRMursExt", &STRMursExt},
    {"STRMursExtRieurs", &STRMursExtRieurs},
    {"STRMursExtRieursEtFenTrage", &STRMursExtRieursEtFenTrage},
    {"STRNbbitsInvalide", &STRNbbitsInvalide},
    {"STRNergie", &STRNergie},
    {"STRNergieActive", &STRNergieActive},
    {"STRNergieKwh", &STRNergieKwh},
    {"STRNergieLectrique", &STRNergieLectrique},
    {"STRNergiePuissance", &STRNergiePuissance},
    {"STRNlss", &STRNlss},
    {"STRNom", &STRNom},
    {"STRNom2", &STRNom2},
    {"STRNombre", &STRNombre},
    {"STRNombreDeJours", &STRNombreDeJours},
    {"STRNombreTages", &STRNombreTages},
    {"STRNombreTagesEntreLaTourEt", &STRNombreTagesEntreLaTourEt},
    {"STRNommer", &STRNommer},
    {"STRNon", &STRNon},
    {"STRNondefini", &STRNondefini},
    {"STRNonIsol", &STRNonIsol},
    {"STRNonSupport", &STRNonSupport},
    {"STRNonTrait", &STRNonTrait},
    {"STRNormal", &STRNormal},
    {"STRNouveau", &STRNouveau},
    {"STRNouveau1", &STRNouveau1},
    {"STRNouveau2", &STRNouveau2},
    {"STRNouveauArchType", &STRNouveauArchType},
    {"STRNouveauOmTrique", &STRNouveauOmTrique},
    {"STRNouveauProjet", &STRNouveauProjet},
    {"STRNouveauProjet1", &STRNouveauProjet1},
    {"STRNouveauTiment", &STRNouveauTiment},
    {"STRNouvelle", &STRNouvelle},
    {"STRNouvelleConstruction", &STRNouvelleConstruction},
    {"STRNum", &STRNum},
    {"STRNumRoDeMessageInconnu", &STRNumRoDeMessageInconnu},
    {"STRNumRoDeRogationInvalide", &STRNumRoDeRogationInvalide},
    {"STRNumRoDeSimulationInvalide", &STRNumRoDeSimulationInvalide},
    {"STROccupation", &STROccupation},
    {"STROk", &STROk},
    {"STROmTrique", &STROmTrique},
    {"STROptionFichierExportation", &STROptionFichierExportation},
    {"STROptionFichierExportation1", &STROptionFichierExportation1},
    {"STROptionFichierImportation", &STROptionFichierImportation},
    {"STROptionFichierImportation1", &STROptionFichierImportation1},
    {"STROptionHoraireImportation", &STROptionHoraireImportation},
    {"STROptionHoraireImportationTexte", &STROptionHoraireImportationTexte},
    {"STROptions", &STROptions},
    {"STROptionsDeCalibration", &STROptionsDeCalibration},
    {"STROptionsDeSaisie", &STROptionsDeSaisie},
    {"STROptionsDeSaisiePour", &STROptionsDeSaisiePour},
    {"STROrientation", &STROrientation},
    {"STROthermie", &STROthermie},
    {"STROutils", &STROutils},
    {"STROuvertureDeFichierImpossible", &STROuvertureDeFichierImpossible},
    {"STROuvertureDuFichier", &STROuvertureDuFichier},
    {"STROuvertureDuFichierImpossible", &STROuvertureDuFichierImpossible},
    {"STROuvrir", &STROuvrir},
    {"STROuvrir2", &STROuvrir2},
    {"STROuvrirFichierSoumission", &STROuvrirFichierSoumission},
    {"STROuvrirUnProjet", &STROuvrirUnProjet},
    {"STRParamcodeImprVuDansGetNom", &STRParamcodeImprVuDansGetNom},
    {"STRParamTres", &STRParamTres},
    {"STRParamTresRaux", &STRParamTresRaux},
    {"STRParOccupant", &STRParOccupant},
    {"STRPartitionParPoste", &STRPartitionParPoste},
    {"STRParUnitDeSurface", &STRParUnitDeSurface},
    {"STRPasAideSur", &STRPasAideSur},
    {"STRPebc", &STRPebc},
    {"STRKal", &STRKal},
    {"STRKalToolbar", &STRKalToolbar},
    {"STRPerso", &STRPerso},
    {"STRPersonnalis", &STRPersonnalis},
    {"STRPhi", &STRPhi},
    {"STRPiscine", &STRPiscine},
    {"STRPlanchers", &STRPlanchers},
    {"STRPlusDeTails", &STRPlusDeTails},
    {"STRPmoy", &STRPmoy},
    {"STRPmoyKw", &STRPmoyKw},
    {"STRPoEau", &STRPoEau},
    {"STRPointDeConsigne", &STRPointDeConsigne},
    {"STRPointDeConsigneChauffage", &STRPointDeConsigneChauffage},
    {"STRPointDeConsigneClimatisation", &STRPointDeConsigneClimatisation},
    {"STRPointDeConsigneDeLaTemp", &STRPointDeConsigneDeLaTemp},
    {"STRPolyzoneAirMakeup", &STRPolyzoneAirMakeup},
    {"STRPolyzoneAirMakeup1", &STRPolyzoneAirMakeup1},
    {"STRPolyzoneAirNeuf", &STRPolyzoneAirNeuf},
    {"STRPolyzoneAssembl", &STRPolyzoneAssembl},
    {"STRPolyzoneAssemblDouble", &STRPolyzoneAssemblDouble},
    {"STRPolyzoneDoubleConduit", &STRPolyzoneDoubleConduit},
    {"STRPolyzoneMonoblocConstant", &STRPolyzoneMonoblocConstant},
    {"STRPolyzoneSimpleConduit", &STRPolyzoneSimpleConduit},
    {"STRPolyzoneSystMe", &STRPolyzoneSystMe},
    {"STRPolyzoneSystMeAir", &STRPolyzoneSystMeAir},
    {"STRPolyzoneSystMeDouble", &STRPolyzoneSystMeDouble},
    {"STRPolyzoneSystMeDouble1", &STRPolyzoneSystMeDouble1},
    {"STRPolyzoneSystMeSimple", &STRPolyzoneSystMeSimple},
    {"STRPolyzoneSystMeSimple1", &STRPolyzoneSystMeSimple1},
    {"STRPompeDiv", &STRPompeDiv},
    {"STRPompesDiv", &STRPompesDiv},
    {"STRPoucesEau", &STRPoucesEau},
    {"STRPourAvoirAccAuxDiffRents", &STRPourAvoirAccAuxDiffRents},
    {"STRPourcentageGul", &STRPourcentageGul},
    {"STRPrChauffage", &STRPrChauffage},
    {"STRPrDent", &STRPrDent},
    {"STRPrDent1", &STRPrDent1},
    {"STRPremiRe", &STRPremiRe},
    {"STRPressionStatique", &STRPressionStatique},
    {"STRPressionStatiqueDuVentilateur", &STRPressionStatiqueDuVentilateur},
    {"STRPrioritDeFonctionnement", &STRPrioritDeFonctionnement},
    {"STRProblMe", &STRProblMe},
    {"STRProblMe1", &STRProblMe1},
    {"STRProc", &STRProc},
    {"STRProcCuisson", &STRProcCuisson},
    {"STRProcessinfo", &STRProcessinfo},
    {"STRProfil5", &STRProfil5},
    {"STRProfils", &STRProfils},
    {"STRProfondeur", &STRProfondeur},
    {"STRProfondeurDuPuits", &STRProfondeurDuPuits},
    {"STRProgrammeAviro", &STRProgrammeAviro},
    {"STRProgrammeVeltaOstral", &STRProgrammeVeltaOstral},
    {"STRProgrammeVeltaOstralPropos", &STRProgrammeVeltaOstralPropos},
    {"STRProgrammeTimentsVeltaOs", &STRProgrammeTimentsVeltaOs},
    {"STRProgression", &STRProgression},
    {"STRProjetModifi", &STRProjetModifi},
    {"STRPromptfiletypeNonSupport", &STRPromptfiletypeNonSupport},
    {"STRPropane", &STRPropane},
    {"STRPropaneTotal", &STRPropaneTotal},
    {"STRPropos", &STRPropos},
    {"STRPropos1", &STRPropos1},
    {"STRPropos2", &STRPropos2},
    {"STRPrevisionDeConsommation", &STRPrevisionDeConsommation},
    {"STRPuissance", &STRPuissance},
    {"STRPuissance2", &STRPuissance2},
    {"STRPuissanceActive", &STRPuissanceActive},
    {"STRPuissanceApparente", &STRPuissanceApparente},
    {"STRPuissanceApparenteKva", &STRPuissanceApparenteKva},
    {"STRPuissanceElleKw", &STRPuissanceElleKw},
    {"STRPuissanceKw", &STRPuissanceKw},
    {"STRPuissanceLectrique", &STRPuissanceLectrique},
    {"STRPuissanceParUnit", &STRPuissanceParUnit},
    {"STROstral", &STROstral},
    {"STRQuipements", &STRQuipements},
    {"STRQuitter", &STRQuitter},
    {"STRPelkorEstPasPrSent", &STRPelkorEstPasPrSent},
    {"STRRal", &STRRal},
    {"STRRangCent", &STRRangCent},
    {"STRRapportDeSaisie", &STRRapportDeSaisie},
    {"STRRationDesFichiers", &STRRationDesFichiers},
    {"STRRatioPlanchersContactAvecLe", &STRRatioPlanchersContactAvecLe},
    {"STRRatioToitureContactAvecLe", &STRRatioToitureContactAvecLe},
    {"STRRebuildTree", &STRRebuildTree},
    {"STRRefroidissement", &STRRefroidissement},
    {"STRRefroidisseur", &STRRefroidisseur},
    {"STRRefroidisseurAjustement", &STRRefroidisseurAjustement},
    {"STRRefroidisseurAjustement1", &STRRefroidisseurAjustement1},
    {"STRRejetDeChaleur", &STRRejetDeChaleur},
    {"STRRejetsChaleur", &STRRejetsChaleur},
    {"STRRelev", &STRRelev},
    {"STRReltest", &STRReltest},
    {"STRRemiseEnMarcheEnPeriodeInoccupee", &STRRemiseEnMarcheEnPeriodeInoccupee},
    {"STRRendement", &STRRendement},
    {"STRRenommageDeLaCopieCompress", &STRRenommageDeLaCopieCompress},
    {"STRRenommer", &STRRenommer},
    {"STRRenommer1", &STRRenommer1},
    {"STRRenommerHoraireCourant", &STRRenommerHoraireCourant},
    {"STRRenommerLaZoneFonctionnelle", &STRRenommerLaZoneFonctionnelle},
    {"STRRenommerLeSystMeCvcaCourant", &STRRenommerLeSystMeCvcaCourant},
    {"STRReprise", &STRReprise},
    {"STRRestaurant", &STRRestaurant},
    {"STRRificationIntGrit", &STRRificationIntGrit},
    {"STRRiode", &STRRiode},
    {"STRRiodeDu", &STRRiodeDu},
    {"STRRiodeSimul", &STRRiodeSimul},
    {"STRSanstitre", &STRSanstitre},
    {"STRSansTitre1", &STRSansTitre1},
    {"STRSeauAutonomeAnticosti", &STRSeauAutonomeAnticosti},
    {"STRSeauAutonomeHauteMauricie", &STRSeauAutonomeHauteMauricie},
    {"STRSeauAutonomeLacRobertson", &STRSeauAutonomeLacRobertson},
    {"STRSeauAutonomeLaRomaine", &STRSeauAutonomeLaRomaine},
    {"STRSeauAutonomeLesDeLa", &STRSeauAutonomeLesDeLa},
    {"STRSeauAutonomeNunavik", &STRSeauAutonomeNunavik},
    {"STRServicesMunicipaux", &STRServicesMunicipaux},
    {"STRSeuilMin", &STRSeuilMin},
    {"STRShumidification", &STRShumidification},
    {"STRTorva", &STRTorva},
    {"STRTorvaDimAuto", &STRTorvaDimAuto},
    {"STRTorvaSimpleTiment", &STRTorvaSimpleTiment},
    {"STRTorvaTaTorva", &STRTorvaTaTorva},
    {"STRSimulation", &STRSimulation},
    {"STRSimulation1", &STRSimulation1},
    {"STRSimulationEnCours", &STRSimulationEnCours},
    {"STRSimulationRence", &STRSimulationRence},
    {"STRSimulationsAnnulEs", &STRSimulationsAnnulEs},
    {"STRSimulationsNonAssignEs", &STRSimulationsNonAssignEs},
    {"STRSimulationsTerminEs", &STRSimulationsTerminEs},
    {"STRSirezVousQuitterAssistant", &STRSirezVousQuitterAssistant},
    {"STRSirezVousVraimentContinuer", &STRSirezVousVraimentContinuer},
    {"STRSirezVousVraimentVider", &STRSirezVousVraimentVider},
    {"STRSiteDuProgrammeAviro", &STRSiteDuProgrammeAviro},
    {"STRSiVousChangezLeTypeDeCe", &STRSiVousChangezLeTypeDeCe},
    {"STRSiVousChangezLeTypeDeCe1", &STRSiVousChangezLeTypeDeCe1},
    {"STRSolution", &STRSolution},
    {"STRSolutionClasses", &STRSolutionClasses},
    {"STRSolutionPersonnalis", &STRSolutionPersonnalis},
    {"STRSommaire", &STRSommaire},
    {"STRSourceDeChauffage", &STRSourceDeChauffage},
    {"STRSourceNergie", &STRSourceNergie},
    {"STRSourceNonSupport", &STRSourceNonSupport},
    {"STRSousQuelFormatDeTiment", &STRSousQuelFormatDeTiment},
    {"STRSousRefroidissementCanique", &STRSousRefroidissementCanique},
    {"STRSousSol", &STRSousSol},
    {"STRSpCificationsUniformesPour", &STRSpCificationsUniformesPour},
    {"STRSugg", &STRSugg},
    {"STRSuivant", &STRSuivant},
    {"STRSuivant1", &STRSuivant1},
    {"STRSultats", &STRSultats},
    {"STRSultatsAnalyse", &STRSultatsAnalyse},
    {"STRSuperficie", &STRSuperficie},
    {"STRSuperficieDeLaDalleSurSol", &STRSuperficieDeLaDalleSurSol},
    {"STRSuperficieDeLaToitureDes", &STRSuperficieDeLaToitureDes},
    {"STRSuperficieDeLaZone", &STRSuperficieDeLaZone},
    {"STRSuperficieDesMurs", &STRSuperficieDesMurs},
    {"STRSuperficieDesMursDeSousSol", &STRSuperficieDesMursDeSousSol},
    {"STRSuperficieDesMursExtRieurs", &STRSuperficieDesMursExtRieurs},
    {"STRSuperficieDeSousSolDesZones", &STRSuperficieDeSousSolDesZones},
    {"STRSuperficieDuFenTrageDes", &STRSuperficieDuFenTrageDes},
    {"STRSuperficieDuPlancher", &STRSuperficieDuPlancher},
    {"STRSuperficieMurs", &STRSuperficieMurs},
    {"STRSuperficiePlancher", &STRSuperficiePlancher},
    {"STRSuperficieTotale", &STRSuperficieTotale},
    {"STRSuperficieTotale1", &STRSuperficieTotale1},
    {"STRSupprimer", &STRSupprimer},
    {"STRSupprimer1", &STRSupprimer1},
    {"STRSupprimerLaLigne", &STRSupprimerLaLigne},
    {"STRSupprimerLaZoneFonctionnelle", &STRSupprimerLaZoneFonctionnelle},
    {"STRSupprimerLeSystMeCvca", &STRSupprimerLeSystMeCvca},
    {"STRSupprimerLeTiment", &STRSupprimerLeTiment},
    {"STRSupressionDeLaBdTemporaire", &STRSupressionDeLaBdTemporaire},
    {"STRSupressionDuFichierDeCurit", &STRSupressionDuFichierDeCurit},
    {"STRSupressionDuFichierOriginal", &STRSupressionDuFichierOriginal},
    {"STRSystemtype", &STRSystemtype},
    {"STRSystMe", &STRSystMe},
    {"STRSystMesCvca", &STRSystMesCvca},
    {"STRSystMesCvcaCentraux", &STRSystMesCvcaCentraux},
    {"STRSystMesCvcaCentraux1", &STRSystMesCvcaCentraux1},
    {"STRTablissementEnseignement", &STRTablissementEnseignement},
    {"STRTablissementEnseignement1", &STRTablissementEnseignement1},
    {"STRTails", &STRTails},
    {"STRTalon", &STRTalon},
    {"STRTelMotel", &STRTelMotel},
    {"STRTempRature", &STRTempRature},
    {"STRTempRature1", &STRTempRature1},
    {"STRTempRatureAlimentation", &STRTempRatureAlimentation},
    {"STRTempRatureAlimentationDu", &STRTempRatureAlimentationDu},
    {"STRTempRatureAlimentationDu1", &STRTempRatureAlimentationDu1},
    {"STRTempRatureAmbiante", &STRTempRatureAmbiante},
    {"STRTempRatureConstante", &STRTempRatureConstante},
    {"STRTempRatureDeEauChaude", &STRTempRatureDeEauChaude},
    {"STRTempRatureDeEauGlac", &STRTempRatureDeEauGlac},
    {"STRTempRatureDePrChauffage", &STRTempRatureDePrChauffage},
    {"STRTempRatureFixe", &STRTempRatureFixe},
    {"STRTempRatureHumide", &STRTempRatureHumide},
    {"STRTempRatureMaximale", &STRTempRatureMaximale},
    {"STRTempRatureMaximale1", &STRTempRatureMaximale1},
    {"STRTempRatureMaximale2", &STRTempRatureMaximale2},
    {"STRTempRatureMinimale", &STRTempRatureMinimale},
    {"STRTempRatureMinimale1", &STRTempRatureMinimale1},
    {"STRTempRatureMinimale2", &STRTempRatureMinimale2},
    {"STRTemps", &STRTemps},
    {"STRTempsDeSimulation", &STRTempsDeSimulation},
    {"STRTentativeAfficherUneErreur", &STRTentativeAfficherUneErreur},
    {"STRTermin", &STRTermin},
    {"STRTerminer", &STRTerminer},
    {"STRTerminer1", &STRTerminer1},
    {"STRTerritorialVeltaOstral", &STRTerritorialVeltaOstral},
    {"STRTest", &STRTest},
    {"STRTestAbs", &STRTestAbs},
    {"STRTestFacto", &STRTestFacto},
    {"STRThermostatique", &STRThermostatique},
    {"STRTiment", &STRTiment},
    {"STRTiment1", &STRTiment1},
    {"STRTimentDeRence", &STRTimentDeRence},
    {"STRTimentExistant", &STRTimentExistant},
    {"STRTimentPropos", &STRTimentPropos},
    {"STRTiments", &STRTiments},
    {"STRTimentUnique", &STRTimentUnique},
    {"STRTimentVide", &STRTimentVide},
    {"STRToit", &STRToit},
    {"STRToiture", &STRToiture},
    {"STRToitureSousSolDalleSurSol", &STRToitureSousSolDalleSurSol},
    {"STRTol", &STRTol},
    {"STRToolbar", &STRToolbar},
    {"STRTotal", &STRTotal},
    {"STRTourDeRefroidissement", &STRTourDeRefroidissement},
    {"STRTous", &STRTous},
    {"STRToutesLesSources", &STRToutesLesSources},
    {"STRTraitementDuFichier", &STRTraitementDuFichier},
    {"STRTranglementCaniqueLa", &STRTranglementCaniqueLa},
    {"STRTutoriel", &STRTutoriel},
    {"STRType", &STRType},
    {"STRType1", &STRType1},
    {"STRTypeDeBatimentNonReconnu", &STRTypeDeBatimentNonReconnu},
    {"STRTypeDeBoucleEau", &STRTypeDeBoucleEau},
    {"STRTypeDeChauffeEau", &STRTypeDeChauffeEau},
    {"STRTypeDeCompresseur", &STRTypeDeCompresseur},
    {"STRTypeDeConstruction", &STRTypeDeConstruction},
    {"STRTypeDeContactAvecLeSol", &STRTypeDeContactAvecLeSol},
    {"STRTypeDeFenTrage", &STRTypeDeFenTrage},
    {"STRTypeDeGulation", &STRTypeDeGulation},
    {"STRTypeDeRefroidissement", &STRTypeDeRefroidissement},
    {"STRTypeDeSystMe", &STRTypeDeSystMe},
    {"STRTypeDeSystMeInconnu", &STRTypeDeSystMeInconnu},
    {"STRTypeDeTourDeRefroidissement", &STRTypeDeTourDeRefroidissement},
    {"STRTypeDeZone", &STRTypeDeZone},
    {"STRTypiques", &STRTypiques},
    {"STRTypiquesDians", &STRTypiquesDians},
    {"STRUneCapacitInsuffisanteUn", &STRUneCapacitInsuffisanteUn},
    {"STRUneChaudiReOuUn", &STRUneChaudiReOuUn},
    {"STRUneErreurEstProduite", &STRUneErreurEstProduite},
    {"STRUneErreurEstProduite1", &STRUneErreurEstProduite1},
    {"STRUneErreurEstProduite2", &STRUneErreurEstProduite2},
    {"STRUneErreurEstProduite3", &STRUneErreurEstProduite3},
    {"STRUneErreurEstProduite4", &STRUneErreurEstProduite4},
    {"STRUneErreurEstProduiteDurant", &STRUneErreurEstProduiteDurant},
    {"STRUneErreurEstProduiteDurant1", &STRUneErreurEstProduiteDurant1},
    {"STRUneErreurExCutionLorsDe", &STRUneErreurExCutionLorsDe},
    {"STRUneErreurInterneEst", &STRUneErreurInterneEst},
    {"STRUneErreurInterneEst1", &STRUneErreurInterneEst1},
    {"STRUneErreurInterneEst2", &STRUneErreurInterneEst2},
    {"STRUneErreurInterneEst3", &STRUneErreurInterneEst3},
    {"STRUneErreurInterneEst4", &STRUneErreurInterneEst4},
    {"STRUnit", &STRUnit},
    {"STRUnit1", &STRUnit1},
    {"STRUnitVentiloConvecteur", &STRUnitVentiloConvecteur},
    {"STRUnSystMeCvcaQuiNeDessert", &STRUnSystMeCvcaQuiNeDessert},
    {"STRUsageAuxil", &STRUsageAuxil},
    {"STRUsageChauffage", &STRUsageChauffage},
    {"STRUsageClairageExt", &STRUsageClairageExt},
    {"STRUsageClairageInt", &STRUsageClairageInt},
    {"STRUsageClimatisation", &STRUsageClimatisation},
    {"STRUsageEauChaude", &STRUsageEauChaude},
    {"STRUsageFrigRation", &STRUsageFrigRation},
    {"STRUsageInterneSeulement", &STRUsageInterneSeulement},
    {"STRUsageQuipement", &STRUsageQuipement},
    {"STRUsageRejetChaleur", &STRUsageRejetChaleur},
    {"STRUsageSource", &STRUsageSource},
    {"STRUsageVentilation", &STRUsageVentilation},
    {"STRUsageChauffageSuppl", &STRUsageChauffageSuppl},
    {"STRUtiliserUnitIp", &STRUtiliserUnitIp},
    {"STRUtiliserUnitSi", &STRUtiliserUnitSi},
    {"STRVacuateurs", &STRVacuateurs},
    {"STRVacuateursHottes", &STRVacuateursHottes},
    {"STRValeur", &STRValeur},
    {"STRValeursRetenues", &STRValeursRetenues},
    {"STRVariation", &STRVariation},
    {"STRVariationDe", &STRVariationDe},
    {"STRVariationMoyenne", &STRVariationMoyenne},
    {"STRVariationSaisonniReDuPoint", &STRVariationSaisonniReDuPoint},
    {"STRVelopper", &STRVelopper},
    {"STRVenir", &STRVenir},
    {"STRVenir1", &STRVenir1},
    {"STRVentilateur", &STRVentilateur},
    {"STRVentilateurDeReprisePrSent", &STRVentilateurDeReprisePrSent},
    {"STRVentilateurs", &STRVentilateurs},
    {"STRVentilation", &STRVentilation},
    {"STRVersion", &STRVersion},
    {"STRVersion1", &STRVersion1},
    {"STRVersionBdArchType", &STRVersionBdArchType},
    {"STRVersionExCutable", &STRVersionExCutable},
    {"STRVersionFichier", &STRVersionFichier},
    {"STRVersionTorva", &STRVersionTorva},
    {"STRVersionTa", &STRVersionTa},
    {"STRVersionXml", &STRVersionXml},
    {"STRVersionXmlInconnue", &STRVersionXmlInconnue},
    {"STRVide", &STRVide},
    {"STRVide1", &STRVide1},
    {"STRMettreAJourFichier", &STRMettreAJourFichier},
    {"STRVider", &STRVider},
    {"STRVilleAlmaBoulAuger", &STRVilleAlmaBoulAuger},
    {"STRVilleAlmaParcIndustriel", &STRVilleAlmaParcIndustriel},
    {"STRVilleAmos", &STRVilleAmos},
    {"STRVilleDeBaieComeau", &STRVilleDeBaieComeau},
    {"STRVilleDeCoaticook", &STRVilleDeCoaticook},
    {"STRVilleDeJoliette", &STRVilleDeJoliette},
    {"STRVilleDeMagog", &STRVilleDeMagog},
    {"STRVilleDeSherbrookeGalt", &STRVilleDeSherbrookeGalt},
    {"STRVisitez", &STRVisitez},
    {"STRAdresseWebKamil", &STRAdresseWebKamil},
    {"STRVitesseVariable", &STRVitesseVariable},
    {"STRVocation", &STRVocation},
    {"STRVocationDuTiment", &STRVocationDuTiment},
    {"STRVoir", &STRVoir},
    {"STRVoirGraphique", &STRVoirGraphique},
    {"STRVotreFichierEnregistr", &STRVotreFichierEnregistr},
    {"STRVotreProjetSauvegard", &STRVotreProjetSauvegard},
    {"STRVoulezVousEnregistrerVos", &STRVoulezVousEnregistrerVos},
    {"STRVousDevezChoisirAuMoinsUn", &STRVousDevezChoisirAuMoinsUn},
    {"STRVousDevezRelancerUnCalcul", &STRVousDevezRelancerUnCalcul},
    {"STRVousNePouvezPasRerLes", &STRVousNePouvezPasRerLes},
    {"STRVousPouvezLancerAutosizing", &STRVousPouvezLancerAutosizing},
    {"STRVrai", &STRVrai},
    {"STRZone", &STRZone},
    {"STRZone1", &STRZone1},
    {"STRZone2", &STRZone2},
    {"STRZoneAjustementDeDe", &STRZoneAjustementDeDe},
    {"STRZoneAjustementDeDe1", &STRZoneAjustementDeDe1},
    {"STRZonefenAjustementDe", &STRZonefenAjustementDe},
    {"STRZonefenAjustementDe1", &STRZonefenAjustementDe1},
    {"STRZones", &STRZones},
    {"STRZones1", &STRZones1},
    {"STRZonesFonctionnelles", &STRZonesFonctionnelles},
    {"STRQuickCustomizeColumn", &STRQuickCustomizeColumn},
    {"zSTRFmtStrAStr", &zSTRFmtStrAStr},
    {"zSTRFmtDuStrAuStr", &zSTRFmtDuStrAuStr},
    {"zSTRImpressionAct", &zSTRImpressionAct},
    {"zSTRImpression", &zSTRImpression},
    {"zSTRStrNonDisponible", &zSTRStrNonDisponible},
    {"zSTRDayLun", &zSTRDayLun},
    {"zSTRDayMar", &zSTRDayMar},
    {"zSTRDayMer", &zSTRDayMer},
    {"zSTRDayJeu", &zSTRDayJeu},
    {"zSTRDayVen", &zSTRDayVen},
    {"zSTRDaySam", &zSTRDaySam},
    {"zSTRDayDim", &zSTRDayDim},
    {"zSTRDayFerie", &zSTRDayFerie},
    {"zSTROui", &zSTROui},
    {"zSTRNon", &zSTRNon},
    {"zSTRPointCardinalNord", &zSTRPointCardinalNord},
    {"zSTRPointCardinalSud", &zSTRPointCardinalSud},
    {"zSTRPointCardinalEst", &zSTRPointCardinalEst},
    {"zSTRPointCardinalOuest", &zSTRPointCardinalOuest},
    {"zSTRPointCardinalNordEst", &zSTRPointCardinalNordEst},
    {"zSTRPointCardinalSudEst", &zSTRPointCardinalSudEst},
    {"zSTRPointCardinalSudOuest", &zSTRPointCardinalSudOuest},
    {"zSTRPointCardinalNordOuest", &zSTRPointCardinalNordOuest},
    {"zSTRMois", &zSTRMois},
    {"zSTRFont", &zSTRFont},
    {"zSTRScheduleTypeTorvaOccupation", &zSTRScheduleTypeTorvaOccupation},
    {"zSTRScheduleTypeTorvaEclairage", &zSTRScheduleTypeTorvaEclairage},
    {"zSTRScheduleTypeTorvaChargesAuxPrises", &zSTRScheduleTypeTorvaChargesAuxPrises},
    {"zSTRScheduleTypeTorvaProcedes", &zSTRScheduleTypeTorvaProcedes},
    {"zSTRScheduleTypeTorvaVentilation", &zSTRScheduleTypeTorvaVentilation},
    {"zSTRScheduleTypeTorvaPointConsigneClimatisation", &zSTRScheduleTypeTorvaPointConsigneClimatisation},
    {"zSTRScheduleTypeTorvaPointConsigneChauffage", &zSTRScheduleTypeTorvaPointConsigneChauffage},
    {"zSTRScheduleTypeTorvaDisponibiliteAirNeuf", &zSTRScheduleTypeTorvaDisponibiliteAirNeuf},
    {"zSTRScheduleTypeTorvaEauChaudeSanitaire", &zSTRScheduleTypeTorvaEauChaudeSanitaire},
    {"zSTRUnitsFormat", &zSTRUnitsFormat},
    {"zSTREdition", &zSTREdition},
    {"zSTRUnitDegF", &zSTRUnitDegF},
    {"zSTRUnitOffOn", &zSTRUnitOffOn},
    {"zSTRUnitPercent", &zSTRUnitPercent},
    {"zSTRUnitPied", &zSTRUnitPied},
    {"zStrUnitPiedCarre", &zStrUnitPiedCarre},
    {"STRUsageAutres", &STRUsageAutres},
    {"STRUsageChargeAuxPrisesEtProcedes", &STRUsageChargeAuxPrisesEtProcedes},
    {"STRUsageEauChaudeDomestique", &STRUsageEauChaudeDomestique},
    {"STRUsageEclairageExt", &STRUsageEclairageExt},
    {"STRUsageEclairageInt", &STRUsageEclairageInt},
    {"STRUsagePompesDiv", &STRUsagePompesDiv},
    {"STRUsageRefrigeration", &STRUsageRefrigeration},
    {"STRUsageRejetDeChaleur", &STRUsageRejetDeChaleur},
    {"STRUsageTotal", &STRUsageTotal},
    {"STRUsageVentilateurs", &STRUsageVentilateurs},
    {"STRAucuneDates", &STRAucuneDates},
    {"STRAjoutDeCeProfilImpossible", &STRAjoutDeCeProfilImpossible},
    {"zStrUnit_ConductiviteThermique_SI", &zStrUnit_ConductiviteThermique_SI},
    {"zStrUnit_ConductiviteThermique_IP", &zStrUnit_ConductiviteThermique_IP},
    {"zStrUnit_ConductiviteThermiquePerimetrique_SI", &zStrUnit_ConductiviteThermiquePerimetrique_SI},
    {"zStrUnit_ConductiviteThermiquePerimetrique_IP", &zStrUnit_ConductiviteThermiquePerimetrique_IP},
    {"zStrUnit_Consommation_SI", &zStrUnit_Consommation_SI},
    {"zStrUnit_Consommation_IP", &zStrUnit_Consommation_IP},
    {"zStrUnit_ConsommationSpecifique_SI", &zStrUnit_ConsommationSpecifique_SI},
    {"zStrUnit_ConsommationSpecifique_IP", &zStrUnit_ConsommationSpecifique_IP},
    {"zStrUnit_CoutauVolume_SI", &zStrUnit_CoutauVolume_SI},
    {"zStrUnit_CoutauVolume_IP", &zStrUnit_CoutauVolume_IP},
    {"zStrUnit_DebitdAir_SI", &zStrUnit_DebitdAir_SI},
    {"zStrUnit_DebitdAir_IP", &zStrUnit_DebitdAir_IP},
    {"zStrUnit_DebitdInfiltration_SI", &zStrUnit_DebitdInfiltration_SI},
    {"zStrUnit_DebitdInfiltration_IP", &zStrUnit_DebitdInfiltration_IP},
    {"zStrUnit_DebitSpecifique_SI", &zStrUnit_DebitSpecifique_SI},
    {"zStrUnit_DebitSpecifique_IP", &zStrUnit_DebitSpecifique_IP},
    {"zStrUnit_DensitedeChargeElectrique_SI", &zStrUnit_DensitedeChargeElectrique_SI},
    {"zStrUnit_DensitedeChargeElectrique_IP", &zStrUnit_DensitedeChargeElectrique_IP},
    {"zStrUnit_DensitedeChargeThermique_SI", &zStrUnit_DensitedeChargeThermique_SI},
    {"zStrUnit_DensitedeChargeThermique_IP", &zStrUnit_DensitedeChargeThermique_IP},
    {"zStrUnit_Distance_SI", &zStrUnit_Distance_SI},
    {"zStrUnit_Distance_IP", &zStrUnit_Distance_IP},
    {"zStrUnit_Pression_SI", &zStrUnit_Pression_SI},
    {"zStrUnit_Pression_IP", &zStrUnit_Pression_IP},
    {"zStrUnit_PuissanceElectrique_SI", &zStrUnit_PuissanceElectrique_SI},
    {"zStrUnit_PuissanceElectrique_IP", &zStrUnit_PuissanceElectrique_IP},
    {"zStrUnit_PuissanceThermique_SI", &zStrUnit_PuissanceThermique_SI},
    {"zStrUnit_PuissanceThermique_IP", &zStrUnit_PuissanceThermique_IP},
    {"zStrUnit_Rendement_SI", &zStrUnit_Rendement_SI},
    {"zStrUnit_Rendement_IP", &zStrUnit_Rendement_IP},
    {"zStrUnit_RendementEnergetique_SI", &zStrUnit_RendementEnergetique_SI},
    {"zStrUnit_RendementEnergetique_IP", &zStrUnit_RendementEnergetique_IP},
    {"zStrUnit_ResitanceThermique_SI", &zStrUnit_ResitanceThermique_SI},
    {"zStrUnit_ResitanceThermique_IP", &zStrUnit_ResitanceThermique_IP},
    {"zStrUnit_Superficie_SI", &zStrUnit_Superficie_SI},
    {"zStrUnit_Superficie_IP", &zStrUnit_Superficie_IP},
    {"zStrUnit_Temperature_SI", &zStrUnit_Temperature_SI},
    {"zStrUnit_Temperature_IP", &zStrUnit_Temperature_IP},
    {"zStrUnit_Volume_SI", &zStrUnit_Volume_SI},
    {"zStrUnit_Volume_IP", &zStrUnit_Volume_IP},
    {"zStrUnit_DensitedOccupation_SI", &zStrUnit_DensitedOccupation_SI},
    {"zStrUnit_DensitedOccupation_IP", &zStrUnit_DensitedOccupation_IP},
    {"zStrUnit_ChaleurparOccupant_SI", &zStrUnit_ChaleurparOccupant_SI},
    {"zStrUnit_ChaleurparOccupant_IP", &zStrUnit_ChaleurparOccupant_IP},
    {"zStrUnit_DebitparOccupant_SI", &zStrUnit_DebitparOccupant_SI},
    {"zStrUnit_DebitparOccupant_IP", &zStrUnit_DebitparOccupant_IP},
    {"zStrUnit_PuissanceElectriqueLineaire_SI", &zStrUnit_PuissanceElectriqueLineaire_SI},
    {"zStrUnit_PuissanceElectriqueLineaire_IP", &zStrUnit_PuissanceElectriqueLineaire_IP},
    {"zStrUnit_CoutauVolumeGazNaturel_SI", &zStrUnit_CoutauVolumeGazNaturel_SI},
    {"zStrUnit_CoutauVolumeGazNaturel_IP", &zStrUnit_CoutauVolumeGazNaturel_IP},
    {"zStrUnit_VolumeGazNaturel_SI", &zStrUnit_VolumeGazNaturel_SI},
    {"zStrUnit_VolumeGazNaturel_IP", &zStrUnit_VolumeGazNaturel_IP},
    {"zStrUnit_CoutauVolumePropane_SI", &zStrUnit_CoutauVolumePropane_SI},
    {"zStrUnit_CoutauVolumePropane_IP", &zStrUnit_CoutauVolumePropane_IP},
    {"zStrUnit_VolumePropane_SI", &zStrUnit_VolumePropane_SI},
    {"zStrUnit_VolumePropane_IP", &zStrUnit_VolumePropane_IP},
    {"zStrUnit_CoutauVolumeMazout_SI", &zStrUnit_CoutauVolumeMazout_SI},
    {"zStrUnit_CoutauVolumeMazout_IP", &zStrUnit_CoutauVolumeMazout_IP},
    {"zStrUnit_VolumeMazout_SI", &zStrUnit_VolumeMazout_SI},
    {"zStrUnit_VolumeMazout_IP", &zStrUnit_VolumeMazout_IP},
    {"zSTRMoisJan", &zSTRMoisJan},
    {"zSTRMoisFev", &zSTRMoisFev},
    {"zSTRMoisMar", &zSTRMoisMar},
    {"zSTRMoisAvr", &zSTRMoisAvr},
    {"zSTRMoisMai", &zSTRMoisMai},
    {"zSTRMoisJui", &zSTRMoisJui},
    {"zSTRMoisJul", &zSTRMoisJul},
    {"zSTRMoisAou", &zSTRMoisAou},
    {"zSTRMoisSep", &zSTRMoisSep},
    {"zSTRMoisOct", &zSTRMoisOct},
    {"zSTRMoisNov", &zSTRMoisNov},
    {"zSTRMoisDec", &zSTRMoisDec},
    {"zSTRMoisJanShort", &zSTRMoisJanShort},
    {"zSTRMoisFevShort", &zSTRMoisFevShort},
    {"zSTRMoisMarShort", &zSTRMoisMarShort},
    {"zSTRMoisAvrShort", &zSTRMoisAvrShort},
    {"zSTRMoisMaiShort", &zSTRMoisMaiShort},
    {"zSTRMoisJuiShort", &zSTRMoisJuiShort},
    {"zSTRMoisJulShort", &zSTRMoisJulShort},
    {"zSTRMoisAouShort", &zSTRMoisAouShort},
    {"zSTRMoisSepShort", &zSTRMoisSepShort},
    {"zSTRMoisOctShort", &zSTRMoisOctShort},
    {"zSTRMoisNovShort", &zSTRMoisNovShort},
    {"zSTRMoisDecShort", &zSTRMoisDecShort},
    {"zStrUnit_Dollards", &zStrUnit_Dollards},
};

}   // namespace

// std::size gives the row count of the array at compile time, cast here to int. It counts rows, so
// a caption defined without a row is left out.
int BuiltInCaptionCount() { return static_cast<int>(std::size(CaptionRows)); }

// Registers every built-in caption with the localizer. Each call passes all rows again, in table
// order.
void InitCaptionsRes()
{
    // Logged before any caption is registered, so the unit shows as used even if registration
    // later stops partway.
    GetDebugInfo().LogUnitUsed(UnitVersionLine("XJ.EE.CaptionsRes.cpp"));
    // Fetched once and used for every row, so all captions go to the same localizer.
    TVeltaLocalizer& loc = GetLocalizer();
    // Passes each row's name and address in table order; the text is read through the address, not
    // copied here.
    for (const TCaptionRow& row : CaptionRows) loc.AddRessString(row.Name, row.Handle);
}
