/*
 * Evaluates prevalidation templates against a project and writes one prevalidation item per
 * template. Evaluate picks the target item list, resets it and builds a TReference from that
 * list's vocation container. For each template it copies the display fields into the item, marks
 * it valid, and then chooses a criterion by template ID: geometric ratios (100–103), billing
 * history against forecast (20000–20003), the history gap (3) or the per-measure checks (4). A
 * template with nested templates first evaluates them into its own item's sub-items. Unknown IDs
 * leave the item valid.
 */
#include "XJ.EE.XML.PrevalidationTemplates.h"

#include "IXJProjectContainer.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.TagImpl.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.Prevalidation.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// Separates the lines of an item's description.
const char* const LF = "\n";

// The tolerance is a fraction, so it is scaled by 100 before formatting: 0.15 is formatted as 15.
std::string CriterionText(double Difference)
{
    return std::string("Critère de validation : ") + plat::FormatFloat(",#0%", Difference * 100, UserFormatSettings);
}

// The project data the criteria read, from the reference building, adding nothing to it.
struct TReference {
    // Vocation container the reference was built from; History reads its "EnergyHistory" node.
    IXMLVocationContainerPtr Root;
    // First vocation item. The constructor throws when there is none, so this is never taken from
    // an empty list.
    IXMLVocationPtr Building;
    // The building's "Etude" node. It may be null, and the readers below then fall back to
    // defaults.
    std::shared_ptr<plat::TXMLNode> Study;
    // Null when the building has no "Zones" node or that node is not a zone category container;
    // every user checks it first.
    IXMLZoneCategoryDataContainerPtr Zones;

    explicit TReference(IXMLVocationContainerPtr R) : Root(std::move(R))
    {
        auto buildings = Root->Get_VocationItem();
        if (buildings->Count() == 0) throw eKALException("Le projet ne contient aucun bâtiment.");
        Building = buildings->Get_Item(0);
        Study = Building->FindChildNode("Etude");
        if (auto zones = IntfCast<IXMLZoneCategoryContainer>(Building->FindChildNode("Zones")))
            Zones = zones->Get_ZoneCategoryData();
    }
    // A missing study counts as not new, so history checks still apply.
    bool IsNew() const { return Study && CellBoolOf(*Study, tags::etude::New, false); }
    double StudyNumber(TXmlTag Tag) const { return Study ? CellNumberOf(*Study, Tag, 0) : 0; }
    // Days and quantity of one energy's billing history.
    void History(const char* List, int& Days, double& Quantity) const
    {
        // Zeroed first so that a missing history node or list reads as 0 days and 0 quantity.
        Days = 0;
        Quantity = 0;
        auto history = Root->FindChildNode("EnergyHistory");
        auto list = history ? IntfCast<IXMLHistoryDataContainer>(history->FindChildNode(List)) : nullptr;
        if (!list) return;
        Days = list->TotalDays();
        Quantity = list->TotalQuantity();
    }
    // Extrapolates the history to 365 days: 1000 over 200 days gives 1825. No days gives 0 rather
    // than a division by zero.
    double Annual(const char* List) const
    {
        int days;
        double quantity;
        History(List, days, quantity);
        return days != 0 ? quantity / days * 365 : 0;
    }
    // Missing study or cells count as 0 in the sum.
    double ForecastTotal() const
    {
        return StudyNumber(tags::etude::EnergyForecastElectricity) +
            StudyNumber(tags::etude::EnergyForecastNaturalGas) + StudyNumber(tags::etude::EnergyForecastPropane) +
            StudyNumber(tags::etude::EnergyForecastMazout);
    }
};

// Band of ±Difference around the template's value: value 2 with difference 0.1 passes for X
// between 1.8 and 2.2, the bounds themselves excluded.
bool InBand(double X, const IXMLPrevalidationTemplatePtr& T)
{
    const double value = T->Get_Value();
    const double difference = T->Get_Difference();
    return IsStrictlyBetween(X, value * (1 - difference), value * (1 + difference));
}

// A ratio criterion: the label and the ratio, the tolerance, then the template's own text.
void RatioCriterion(const std::shared_ptr<IXMLPrevalidationItem>& Item, const IXMLPrevalidationTemplatePtr& T,
                    const char* Label, double X, bool Exempt)
{
    // Description lines: label with X to two decimals, the tolerance line, then the template's
    // description.
    Item->Set_Description(std::string(Label) + plat::FormatFloat(",#0.00", X, UserFormatSettings) + LF +
                          CriterionText(T->Get_Difference()) + LF + T->Get_Description());
    // Exempt forces a pass whatever X is.
    Item->Set_Valid(Exempt || InBand(X, T));
}

// Checks that billing history and study forecast agree in presence for one energy. A new building
// always passes. Days and quantities are summed over all the given lists. History counts only with
// a positive quantity over at least 340 days. The forecast counts when it is at least 1. The item
// passes when both are present or both absent: 365 days of history with a forecast of 0 fails.
void HistoryCriterion(const std::shared_ptr<IXMLPrevalidationItem>& Item, const TReference& Ref,
                      std::initializer_list<const char*> Lists, TXmlTag Forecast)
{
    if (Ref.IsNew()) {
        Item->Set_Valid(true);
        return;
    }
    int days = 0;
    double quantity = 0;
    for (const char* list : Lists) {
        int d;
        double q;
        Ref.History(list, d, q);
        days += d;
        quantity += q;
    }
    const bool hasHistory = quantity > 0 && days >= 340;
    const bool hasForecast = Ref.StudyNumber(Forecast) >= 1.0;
    Item->Set_Valid(hasHistory == hasForecast);
}

// Description and solution text for the negative-savings check in EvaluateMeasures.
const char* const NegativeSavingsDescription =
    "Le total des économies d'énergie présentées dans une mesure saisie manuellement de l'onglet II-2 est négatif.";
const char* const NegativeSavingsSolution =
    "Vérifier le total des économies d'énergie présentées dans la mesure saisie manuellement de l'onglet II-2."
    "Cochez la case \"Ne s'applique pas à mon projet\" si vous désirez présenter une mesure d'efficacité "
    "énergétique avec des économies d'énergie totales négatives.Lorsque vous cochez la case \"Ne s'applique pas "
    "à mon projet\", vous devez indiquer dans la boîte en dessous les justifications qui nous permettront de "
    "mieux comprendre la modélisation que vous avez effectuée";

}   // namespace

// Lets a template hold nested templates, which Evaluate runs recursively.
void TXMLPrevalidationTemplate::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("PrevalidationTemplates", XmlClass<TXMLPrevalidationTemplates>());
}

std::string TXMLPrevalidationTemplate::Get_Solution() { return TextOf(*this, "Solution"); }
void TXMLPrevalidationTemplate::Set_Solution(const std::string& Value) { SetChildValue("Solution", Value); }
// The stored integer is narrowed to 8 bits.
std::uint8_t TXMLPrevalidationTemplate::Get_MessageType()
{
    return static_cast<std::uint8_t>(ChildIntegerOf(*this, "MessageType"));
}
void TXMLPrevalidationTemplate::Set_MessageType(std::uint8_t Value) { SetChildValue("MessageType", int(Value)); }
std::string TXMLPrevalidationTemplate::Get_Location() { return TextOf(*this, "Location"); }
void TXMLPrevalidationTemplate::Set_Location(const std::string& Value) { SetChildValue("Location", Value); }
double TXMLPrevalidationTemplate::Get_Difference() { return ChildNumberOf(*this, "Difference"); }
// Written with "." so that a file moves between users of different locales unchanged.
void TXMLPrevalidationTemplate::Set_Difference(double Value) { SetChildValue("Difference", DoubleToPointStr(Value)); }
double TXMLPrevalidationTemplate::Get_Value() { return ChildNumberOf(*this, "Value"); }
void TXMLPrevalidationTemplate::Set_Value(double Value) { SetChildValue("Value", DoubleToPointStr(Value)); }
// Any nonzero number counts as true.
bool TXMLPrevalidationTemplate::Get_NoSim() { return ChildNumberOf(*this, "NoSim") != 0; }
void TXMLPrevalidationTemplate::Set_NoSim(bool Value) { SetChildValue("NoSim", Value ? "1" : "0"); }
IXMLPrevalidationTemplatesPtr TXMLPrevalidationTemplate::Get_PrevalidationTemplates()
{
    return ChildAs<IXMLPrevalidationTemplates>("PrevalidationTemplates");
}
void TXMLPrevalidationTemplates::Evaluate(IXMLPrevalidationItemsPtr Items)
{
    // Null when there is no application or no open project; it also feeds ownEngine below.
    IXJProjectContainer* project = KALApplicationExists() ? KALApplication().Project() : nullptr;
    // With no list given, the open project's items are used. It throws when no project root
    // exists.
    if (!Items) {
        auto projectRoot = project ? project->XMLRoot() : nullptr;
        if (!projectRoot) throw eKALException("Aucun projet ouvert.");
        Items = projectRoot->Get_PrevalidationItems();
    }
    // Reset before evaluation so results from a previous run do not linger.
    Items->ResetValidity();
    auto root = Items->Get_VocationContainer();
    if (!root) throw eKALException("Les éléments de prévalidation ne font partie d'aucun projet.");
    // Throws when the project has no building, which ends the whole evaluation.
    const TReference ref(root);
    // Without an open project or with another simulation engine, only templates marked NoSim are
    // evaluated.
    const bool ownEngine = project && KALApplication().SimEngine() == seKAL;

    for (int i = 0; i < FTemplateList->Count(); ++i) {
        auto t = FTemplateList->Get_Item(i);
        auto item = Items->FindOrAddByID(t->Get_ID(), true);
        item->Set_Name(t->Get_Name());
        item->Set_Description(t->Get_Description());
        item->Set_MessageType(t->Get_MessageType());
        item->Set_Solution(t->Get_Solution());
        item->Set_Location(t->Get_Location());
        // Starts valid, so skipped templates and unknown IDs leave a passing item.
        item->Set_Valid(true);
        if (!ownEngine && !t->Get_NoSim()) continue;

        // Nested templates fill this item's sub-items before the item's own criterion runs.
        if (auto nested = IntfCast<IXMLPrevalidationTemplates>(t->FindChildNode("PrevalidationTemplates")))
            if (nested->Get_PrevalidationTemplate()->Count() > 0) nested->Evaluate(item->Get_PrevalidationItems());

        switch (t->Get_ID()) {
        case 100:
            // No zones gives a ratio of 0, which is never exempt.
            RatioCriterion(item, t,
                           "Ratio toiture / contact avec le sol : ", ref.Zones ? ref.Zones->GetRoofToFloorRatio() : 0,
                           false);
            break;
        case 101:
        case 102: {
            // Defaults stay 0 when there are no zones.
            double n = 0, e = 0, s = 0, w = 0;
            if (ref.Zones) ref.Zones->GetWallAreas(n, e, s, w);
            // Both facing walls at zero exempts the check. South 0 with north above 0 gives ratio
            // 0 with no exemption; the same holds for east and west.
            if (t->Get_ID() == 101)
                RatioCriterion(item, t, "Ratio murs nord / sud : ", s > 0 ? n / s : 0, n == 0 && s == 0);
            else
                RatioCriterion(item, t, "Ratio murs est / ouest : ", w > 0 ? e / w : 0, e == 0 && w == 0);
            break;
        }
        case 103: {
            // No zone area fails the item instead of dividing by zero. Otherwise the study's total
            // area divided by the zone area must lie in the band.
            const double zoneArea = ref.Zones ? ref.Zones->GetTotalZonesArea() : 0;
            item->Set_Description(CriterionText(t->Get_Difference()) + LF + t->Get_Description());
            item->Set_Valid(zoneArea != 0 && InBand(ref.StudyNumber(tags::etude::TotalArea) / zoneArea, t));
            break;
        }
        case 20000: HistoryCriterion(item, ref, {"ElectricityHistory"}, tags::etude::EnergyForecastElectricity); break;
        case 20001: HistoryCriterion(item, ref, {"GazHistory"}, tags::etude::EnergyForecastNaturalGas); break;
        // Both fuel-oil histories are summed against the single oil forecast.
        case 20002:
            HistoryCriterion(item, ref, {"Mazout2History", "Mazout6History"}, tags::etude::EnergyForecastMazout);
            break;
        case 20003: HistoryCriterion(item, ref, {"PropaneHistory"}, tags::etude::EnergyForecastPropane); break;
        case 3: EvaluateHistoryGap(item, t); break;
        case 4: EvaluateMeasures(item); break;
        default: break;
        }
    }
}

// Reads the open project rather than the item's container, and throws when none is open. A new
// building passes. Otherwise it compares the annualised, weighted history with the forecast total.
// Failing that, it accepts a forecast per zone area within the study's average electric
// consumption ± margin.
void TXMLPrevalidationTemplates::EvaluateHistoryGap(const std::shared_ptr<IXMLPrevalidationItem>& Item,
                                                    const IXMLPrevalidationTemplatePtr& Template)
{
    IXJProjectContainer* project = KALApplicationExists() ? KALApplication().Project() : nullptr;
    auto projectRoot = project ? project->XMLRoot() : nullptr;
    if (!projectRoot) throw eKALException("Aucun projet ouvert.");
    const TReference ref(projectRoot);
    if (ref.IsNew()) {
        Item->Set_Valid(true);
        return;
    }
    const TXJProject* engine = KALApplication().Engine();
    // With no engine the efficiency is 0, which zeroes the history term and makes the gap test
    // fail.
    auto eff = [engine](TXJEnergyType E) { return engine ? engine->GetAnnualEfficiency(E) : 0.0; };
    // Each energy's annual history is multiplied by a fixed factor and by the engine's annual
    // efficiency for that energy; both oil grades use the oil efficiency.
    const double hist = ref.Annual("ElectricityHistory") * eff(etElectricity) +
        ref.Annual("PropaneHistory") * 7.09232 * eff(etPropane) +
        ref.Annual("GazHistory") * 10.342 * eff(etNaturalGas) +
        ref.Annual("Mazout2History") * 10.836 * eff(etMazoutOil) +
        ref.Annual("Mazout6History") * 11.9 * eff(etMazoutOil);
    const double forecast = ref.ForecastTotal();
    const double difference = Template->Get_Difference();
    double gap = 0;
    bool ok = false;
    // Relative gap: history 100000 and forecast 110000 give 0.10, which passes with difference
    // 0.15. If either side is not positive, the gap stays 0 and the test fails.
    if (hist > 0 && forecast > 0) {
        gap = (forecast - hist) / hist;
        ok = IsStrictlyBetween(gap, -difference, difference);
    }
    Item->Set_Description("Écart historique vs KAL : " + plat::FormatFloat(",#0.00%", gap * 100, UserFormatSettings) +
                          LF + CriterionText(difference) + LF + Template->Get_Description());
    // The fallback runs only when the gap test failed and the zones have a positive area.
    if (!ok) {
        const double zoneArea = ref.Zones ? ref.Zones->GetTotalZonesArea() : 0;
        if (zoneArea > 0) {
            const double a = ref.StudyNumber(tags::etude::AverageAllElectricConsumption);
            const double m = ref.StudyNumber(tags::etude::AverageAllElectricMargin);
            ok = IsStrictlyBetween(forecast / zoneArea, a * (1 - m), a * (1 + m));
        }
    }
    Item->Set_Valid(ok);
}

// For each listed measure of the reference building, finds or adds a sub-item by the measure's
// unique ID and gives it three checks. The sub-item takes the parent's message type. New buildings
// and automatic measures are exempt from all three checks.
void TXMLPrevalidationTemplates::EvaluateMeasures(const std::shared_ptr<IXMLPrevalidationItem>& Item)
{
    auto subItems = Item->Get_PrevalidationItems();
    auto root = subItems->Get_VocationContainer();
    if (!root) throw eKALException("Les éléments de prévalidation ne font partie d'aucun projet.");
    const TReference ref(root);
    const bool isNew = ref.IsNew();
    for (const auto& mesure : ListedMesures(*ref.Building)) {
        const std::string uid = mesure->Get_UniqueID();
        auto sub = subItems->FindOrAddByUID(uid, true);
        std::string name;
        if (auto cell = mesure->FindChildNode(tags::mesure::DisplayName)) name = TextOf(*cell, "Value");
        sub->Set_Name(name);
        sub->Set_Location("Mesure");
        sub->Set_MessageType(Item->Get_MessageType());
        sub->Set_Valid(true);

        const bool exempt = isNew || mesure->IsAutomatic();
        double sum = 0;
        bool anySaving = false;
        // The sum of the four savings drives the negative check; anySaving is true if any single
        // saving is nonzero.
        for (TXmlTag tag :
             {tags::mesure::ElectricityR, tags::mesure::NaturalGasR, tags::mesure::PropaneR, tags::mesure::MazoutR}) {
            const double v = CellNumberOf(*mesure, tag, 0);
            sum += v;
            anySaving = anySaving || v != 0;
        }
        std::string comment;
        if (auto cell = mesure->FindChildNode(tags::mesure::EnergyComment))
            comment = plat::Trim(TextOf(*cell, "Value"));

        auto checks = sub->Get_PrevalidationItems();
        // Finds or creates a check by name, then stamps it with the measure's UID, location,
        // message type and result.
        auto check = [&](const char* Name, const char* Location, int MessageType, bool Valid) {
            auto c = checks->FindByName(Name, true);
            c->Set_UID(uid);
            c->Set_Location(Location);
            c->Set_MessageType(MessageType);
            c->Set_Valid(Valid);
            return c;
        };
        // Fails when all four savings are zero.
        check("Économies d'énergie manquantes", "Mesure", 3, exempt || anySaving);
        // A nonzero total is not required here; only a negative sum fails.
        auto negative = check("Économies d'énergie négatives", "MesurePV", 2, exempt || sum >= 0);
        negative->Set_Description(NegativeSavingsDescription);
        negative->Set_Solution(NegativeSavingsSolution);
        check("Commentaires sur les calculs manquants", "Mesure", 3, exempt || !comment.empty());
    }
}
