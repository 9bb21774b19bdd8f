// The version steps of the document parts and the driver that runs them in order on an older document.
#include "XJ.EE.XML.AutoUpdate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "Plat.Debug.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.UIServices.h"
#include "Plat.XmlDocument.h"
#include "TMappingList.h"
#include "TXJProject.h"
#include "TXMLIIEProject.h"
#include "TXMLZoneCategoryContainer.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Building.Defaults.h"
#include "XJ.EE.XML.Building.Repair.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.IdSource.h"
#include "XJ.EE.XML.LegacyValues.h"
#include "XJ.EE.XML.NewDocument.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.SectionRefresh.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.kallib.h"

namespace {

// A step runs for documents older than its version, and never when it is newer than the template.
bool OlderThan(const std::string& Version, const char* Step) { return CompareDocumentVersion(Version, Step, true) < 0; }

// A missing child, or a value that VarToIntegerDef cannot convert, reads as 0.
int IntOf(const plat::TXMLNode& Node, const char* Child) { return VarToIntegerDef(Node.FindChildValue(Child), 0); }

// The stored word of a bit-field cell rewritten as it is stored: the text, and the number when the cell
// keeps one. The typed setters are bypassed on purpose: they compensate the old layout while the document's
// "Version" is still old.
void WriteRawInteger(IXMLElementCoquille& Cell, int Value)
{
    // The integer is always written. The double is rewritten only when the cell already holds a
    // parseable ValueDouble, so an absent or blank one is not filled in.
    Cell.Set_ValueInteger(Value);
    const auto number = Cell.FindChildNode("ValueDouble");
    if (number && !std::isnan(plat::XmlTextToDouble(plat::Trim(number->Text()), NAN))) Cell.Set_ValueDoubleNoMod(Value);
}

void InsertBits(IXMLElementCoquille& Cell, int Position, int Count)
{
    // Example: InsertBits(cell, 5, 2) on 101 (binary 1100101): low 5 bits = 5, high = 3, and the
    // result is (3 << 7) | 5 = 389.
    const auto old = static_cast<std::uint32_t>(Cell.ValueAsInteger(0));
    const std::uint32_t word = InsertZeroBits(old, Position, Count);
    // A word that does not change, such as 0, is not written back.
    if (word != old) WriteRawInteger(Cell, static_cast<int>(word));
}

// The building variant holding Node and its position in the root's variant list; none and -1 outside one.
IXMLVocationPtr VocationOf(const plat::TXMLNode& Node, int* Position = nullptr)
{
    if (Position) *Position = -1;
    // Walks the ancestors from nearest to farthest and returns the first variant found.
    for (auto n = Node.ParentNode(); n; n = n->ParentNode()) {
        auto vocation = std::dynamic_pointer_cast<IXMLVocation>(n);
        if (!vocation) continue;
        if (Position)
            if (auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation->ParentNode()))
                *Position = root->Get_VocationItem()->IndexOf(*vocation);
        return vocation;
    }
    return nullptr;
}

// Look-ups in the template that add nothing to it.
template <class I>
std::shared_ptr<I> ExistingChild(const plat::TXMLNode& Parent, const char* Name)
{
    // Only finds an existing child; it gives nullptr when the child is absent or of another type.
    return std::dynamic_pointer_cast<I>(Parent.FindChildNode(Name));
}

IXMLZoneCategoryDataContainerPtr ExistingCategories(const plat::TXMLNode& Vocation)
{
    auto zones = Vocation.FindChildNode("Zones");
    return zones ? ExistingChild<IXMLZoneCategoryDataContainer>(*zones, "ZoneCategoryData") : nullptr;
}

IXMLVocationPtr FindTemplateVocation(IXMLVocationContainer& Root, int Number)
{
    // Tested first so that the typed getter is never reached when the template has no vocation
    // list.
    if (!Root.FindChildNode("VocationItem")) return nullptr;
    auto vocations = Root.Get_VocationItem();
    for (int i = 0; i < vocations->Count(); ++i) {
        auto vocation = vocations->Get_Item(i);
        // Matched on the "Index" child, not on the position in the list.
        if (IntOf(*vocation, "Index") == Number) return vocation;
    }
    return nullptr;
}

// The first category with that "Index" (0 included, unlike the list's own look-up).
IXMLZoneContainerPtr FindCategory(IXMLZoneCategoryDataContainer& Categories, int Index)
{
    for (int c = 0; c < Categories.Count(); ++c) {
        auto category = Categories.Get_Item(c);
        if (IntOf(*category, "Index") == Index) return category;
    }
    return nullptr;
}

TXJFlavour CurrentFlavour()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    // With no host, the flavour is flUnknown, so flavour-specific steps such as the TORVA schedule
    // step in UpgradeZone are skipped.
    return host ? host->Flavour() : flUnknown;
}

bool SilentMode()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    // With no host the run counts as interactive, so dialogs are shown.
    return host && host->SilentMode();
}

void AddUpdateFlag(TXJUpdateFlag Flag)
{
    // With no host the flag is dropped.
    if (IXJRootContainerHost* host = GetRootContainerHost()) host->AddUpdateFlag(Flag);
}

// Zones of a variant: categories and zones from position 1. Visit answers True to stop.
template <class F>
bool WalkZones(IXMLVocation& Vocation, F Visit)
{
    auto categories = ExistingCategories(Vocation);
    if (!categories) return false;
    // Categories and zones at position 0 are skipped, and a category without "Data" is passed
    // over.
    for (int c = 1; c < categories->Count(); ++c) {
        auto category = categories->Get_Item(c);
        auto zones = ExistingChild<IXMLDataContainer>(*category, "Data");
        if (!zones) continue;
        for (int z = 1; z < zones->Count(); ++z)
            if (Visit(*category, zones->Get_Item(z))) return true;
    }
    return false;
}

void CopyCell(IXMLElementCoquille& From, IXMLElementCoquille& To) { To.Assign(From); }

void UpgradeZone(IXMLZone& Zone, IXMLZoneContainer& Category, bool NewConstruction, const std::string& Version)
{
    // Each step tests the same old version, so a 2.5 zone gets every step from 2.7 onward, in this
    // order.
    if (OlderThan(Version, "2.7") && Category.Get_NO_HVAC_SHARING()) CheckZoneHVACSharing(Zone);
    if (OlderThan(Version, "2.8")) UpgradeZoneLighting(Zone);
    // shared_from_this supplies the shared pointer that SetTerminalEfficiencyDefaults takes.
    if (OlderThan(Version, "3.0") && !Zone.Get_ZonesCVCTerminalHeatingType()->IsTerminal1442Or1444With1416())
        SetTerminalEfficiencyDefaults(std::dynamic_pointer_cast<IXMLZone>(Zone.shared_from_this()));
    if (OlderThan(Version, "4.0")) {
        if (Category.Get_NO_LIGHTING_REG()) Zone.Get_ZonesLightingCtrlsType()->Set_ValueDouble(0);
        if (Category.Get_NO_NIGHT_SET_BACK()) Zone.Get_ZonesHeatingSetPointSetBack()->Set_ValueBoolean(false);
    }
    // A zone without any schedule (a model zone of a bare category) has no code to give.
    if (OlderThan(Version, "4.1") && CurrentFlavour() == flTORVA &&
        (Zone.HasChild("ZonesSchedulesGroup") || Zone.HasChild("ZonesScheduleIdx"))) {
        const int group = Zone.Get_ZonesSchedulesGroup()->ValueAsInteger(0);
        // The lambda gives GetDovCodeFromScheduleGroup the category's index on demand rather than
        // as a value computed in advance.
        const std::string code = GetDovCodeFromScheduleGroup([&Category] { return Category.Get_Index(); },
                                                             static_cast<std::uint16_t>(group));
        // The code is turned into a base-36 number, and that one number is written into all eight
        // schedule cells.
        const int number = Base36ToInt(code);
        for (auto cell :
             {Zone.Get_ZonesScheduleOccupation(), Zone.Get_ZonesScheduleLighting(), Zone.Get_ZonesSchedulePlugsLoad(),
              Zone.Get_ZonesScheduleHeatingSetPoint(), Zone.Get_ZonesScheduleCoolingSetPoint(),
              Zone.Get_ZonesScheduleVentilation(), Zone.Get_ZonesScheduleNewAir(), Zone.Get_ZonesScheduleProcess()})
            cell->Set_ValueDouble(number);
    }
    if (OlderThan(Version, "4.2")) {
        auto control = Zone.Get_ZonesLightingCtrlsType();
        // New construction always clears the control. Otherwise it is cleared only when the
        // category has the central-command flag and the control's item is 1481.
        if (NewConstruction || (Category.Get_NO_LIGHTING_CENTRAL_COMMAND() && control->ValueAsId(0) == 1481))
            control->Set_ValueDouble(0);
    }
}

// One category of the template and its user counterpart (none: the template's is copied in). Moved: the
// user's category came from another vocation.
void UpgradeZoneCategory(IXMLZoneContainer& Template, IXMLZoneContainerPtr User,
                         IXMLZoneCategoryDataContainer& UserCategories, bool NewConstruction, bool Moved,
                         const std::string& Version)
{
    if (!User) {
        // A category the user lacks is imported deep into the user's document, appended (-1), and
        // its legacy values are converted.
        auto copy = Template.ImportNode(UserCategories.OwnerDocument(), true);
        User = plat::IntfCast<IXMLZoneContainer>(UserCategories.InsertItem(-1, copy));
        ConvertLegacyValues(*User, NewConstruction);
    }
    // These header fields always follow the template, overwriting the user's values. A NoSim
    // absent from the template is removed from the user's category.
    User->Set_Options(TextOf(Template, "Options"));
    const plat::Variant noSim = Template.FindChildValue("NoSim");
    if (noSim.IsNull())
        User->RemoveChildNamed("NoSim");
    else
        User->SetChildValue("NoSim", noSim);
    User->Set_Index(IntOf(Template, "Index"));
    User->Set_DisplayName(TextOf(Template, "DisplayName"));
    if (Moved) {
        auto vocation = VocationOf(Template);
        // A moved category is named after the template's category with the template's vocation in
        // brackets, e.g. "A [B]". It gets "A []" when the template category is not inside a
        // vocation.
        User->Set_DisplayName(TextOf(Template, "DisplayName") + " [" +
                              (vocation ? TextOf(*vocation, "DisplayName") : std::string()) + "]");
    }
    // Categories whose index is a multiple of 1000, such as 0 or 24000, take only the header
    // fields above; their zones are not touched.
    if (IntOf(Template, "Index") % 1000 == 0) return;

    auto templateZones = ExistingChild<IXMLDataContainer>(Template, "Data");
    if (!templateZones || templateZones->Count() == 0) return;
    auto model = templateZones->Get_Item(0);
    bool freeOfReadOnly = true;
    // A single template zone past position 0 with a non-zero ReadOnly makes the whole category
    // count as not free.
    for (int z = 1; z < templateZones->Count(); ++z)
        if (IntOf(*templateZones->Get_Item(z), "ReadOnly") != 0) freeOfReadOnly = false;

    auto zones = User->Get_Data();
    if (!freeOfReadOnly) {
        // Only the zone at position 1 is marked read-only, and only when it is not already.
        if (zones->Count() >= 2) {
            auto second = zones->Get_Item(1);
            if (second->Get_ReadOnly() == 0) second->Set_ReadOnly(1);
        } else if (zones->Count() == 1) {
            // Added in the reference building, which mirrors it into the proposed one.
            int position = -1;
            VocationOf(*User, &position);
            // Only the variant at position 0 gets the added zone, named after the category or
            // "Sans titre" when the category has no name.
            if (position == 0)
                if (auto list = std::dynamic_pointer_cast<TXMLDataContainer>(zones)) {
                    const std::string name = User->Get_DisplayName();
                    list->AddZone(name.empty() ? std::string("Sans titre") : name, true, true);
                }
        }
    }
    // Includes position 0; the last argument tells UpdateSection whether the zone is past that
    // position.
    for (int z = 0; z < zones->Count(); ++z) {
        auto zone = zones->Get_Item(z);
        // In a free category, every zone, position 0 included, loses its ReadOnly flag.
        if (freeOfReadOnly && zone->Get_ReadOnly() != 0) zone->Set_ReadOnly(0);
        UpdateSection(model.get(), zone.get(), NewConstruction, z != 0);
        UpgradeZone(*zone, *User, NewConstruction, Version);
    }
}

// The groups of the proposed building that the reference building lacks, copied there at the same
// position (appended past its end) with no unit.
template <class IGroup, class IList>
void CopyMissingGroups(plat::TXMLNode& Container, const char* ContainerName, const char* NumberCell)
{
    int position = -1;
    auto vocation = VocationOf(Container, &position);
    // Runs only for variants after position 0; the first variant and nodes outside a variant are
    // left alone.
    if (!vocation || position <= 0) return;
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation->ParentNode());
    auto first = root ? root->Get_VocationItem()->Get_Item(0) : nullptr;
    auto firstContainer = first ? first->FindChildNode(ContainerName) : nullptr;
    auto firstList = firstContainer ? std::dynamic_pointer_cast<IList>(firstContainer->FindChildNode("Data")) : nullptr;
    auto list = std::dynamic_pointer_cast<IList>(Container.FindChildNode("Data"));
    if (!firstList || !list) return;
    for (int i = 1; i < list->Count(); ++i) {
        auto group = list->Get_Item(i);
        // Groups are matched on their Id, so a group the first variant already has is not copied
        // again.
        if (firstList->FindGroupById(group->Get_Id())) continue;
        // Example: with a first list of 3 groups, a group at i = 5 is appended (-1), while one at
        // i = 2 is inserted at 2.
        const int at = i < firstList->Count() ? i : -1;
        auto copy = plat::IntfCast<IGroup>(firstList->InsertItem(at, group->CloneNode(true)));
        plat::IntfCast<IXMLElementCoquille>(copy->ChildNode(NumberCell))->Set_ValueDouble(0);
    }
}

}   // namespace

std::uint32_t InsertZeroBits(std::uint32_t Value, int Position, int Count)
{
    // Returns Value unchanged for a negative or too large Position or for a Count of 0 or less.
    if (Position < 0 || Count <= 0 || Position >= 32) return Value;
    // low keeps the bits below Position.
    const std::uint32_t low = Position == 0 ? 0u : Value & ((1u << Position) - 1u);
    const std::uint32_t high = Value >> Position;
    // Shifting a 32-bit value by 32 or more is undefined, so in that case the high bits are
    // dropped. Example: Position 30, Count 2 on 0xFFFFFFFF gives 0x3FFFFFFF.
    return Position + Count >= 32 ? low : (high << (Position + Count)) | low;
}

void UpgradeStudy(IXMLEtudeContainer& TemplateStudy, IXMLEtudeContainer& UserStudy, bool NewConstruction,
                  const std::string& Version)
{
    // The study is refreshed from the template before the version steps run on it.
    UpdateSection(&TemplateStudy, &UserStudy, NewConstruction, true);
    if (OlderThan(Version, "3.0")) UserStudy.ApplyDefaultDHWEfficiency();
    if (OlderThan(Version, "4.1")) {
        // Two zero bits are inserted at position 5 of the outside-temperature adjustment word.
        InsertBits(*UserStudy.Get_RegulationChaudiereAjustementTempExt(), 5, 2);
        auto type = UserStudy.Get_CoolingTowerType();
        auto height = UserStudy.Get_CoolingTowerHeight();
        // The study's own tower type and height are copied into both the heat-pump tower and the
        // chiller tower.
        for (auto tower : {UserStudy.Get_HeatPumpWaterTower(), UserStudy.Get_ChillerWaterTower()}) {
            CopyCell(*type, *tower->Get_CoolingTowerType());
            CopyCell(*height, *tower->Get_CoolingTowerHeight());
        }
    }
}

void UpgradeZoneCategories(IXMLZoneCategoryDataContainer& TemplateCategories,
                           IXMLZoneCategoryDataContainer& UserCategories, bool NewConstruction,
                           IXMLVocationContainer& TemplateRoot, const std::string& Version)
{
    for (int t = 0; t < TemplateCategories.Count(); ++t) {
        auto category = TemplateCategories.Get_Item(t);
        // Each template category is paired with the user category of the same Index, and one is
        // created when none exists.
        UpgradeZoneCategory(*category, FindCategory(UserCategories, IntOf(*category, "Index")), UserCategories,
                            NewConstruction, false, Version);
    }
    if (TemplateCategories.Count() == 0) return;
    // Example: a first category with Index 24000 gives vocation 24.
    int vocation = IntOf(*TemplateCategories.Get_Item(0), "Index") / 1000;
    // A model category numbered 0 (as the installed template has it) names no vocation: the template
    // vocation holding the categories does, or every category would look moved in from another vocation.
    if (vocation == 0)
        if (auto owner = VocationOf(TemplateCategories)) vocation = IntOf(*owner, "Index");
    // Walks backwards so that Delete(u) does not shift entries not yet visited. Position 0 is
    // never removed.
    for (int u = UserCategories.Count() - 1; u >= 1; --u) {
        auto category = UserCategories.Get_Item(u);
        const int index = IntOf(*category, "Index");
        // A category of this vocation is kept only when the template still has the same Index;
        // otherwise it is deleted.
        if (index / 1000 == vocation) {
            if (FindCategory(TemplateCategories, index)) continue;
            // Its zones leave their systems first, so that no system keeps counting them.
            if (auto zones = ExistingChild<IXMLDataContainer>(*category, "Data"))
                for (int z = 1; z < zones->Count(); ++z) {
                    auto zone = zones->Get_Item(z);
                    // Only zones that name a system are detached.
                    if (!TextOf(*zone, "CVC").empty()) zone->AssignCVC("", false);
                }
            UserCategories.Delete(u);
            continue;
        }
        // A category from another vocation is refreshed from that vocation; kept as it is when the
        // template has neither.
        auto source = FindTemplateVocation(TemplateRoot, index / 1000);
        auto sourceCategories = source ? ExistingCategories(*source) : nullptr;
        auto sourceCategory = sourceCategories ? FindCategory(*sourceCategories, index) : nullptr;
        if (sourceCategory)
            UpgradeZoneCategory(*sourceCategory, category, UserCategories, NewConstruction, true, Version);
    }
}

bool CheckZoneHVACSharing(IXMLZone& Zone)
{
    const std::string system = Zone.Get_CVC();
    // A zone with no system cannot share one.
    if (system.empty()) return false;
    auto vocation = Zone.GetVocation();
    auto category = Zone.GetZoneCategory();
    if (!vocation || !category) return false;
    const int index = category->Get_Index();
    const bool shared = WalkZones(*vocation, [&](IXMLZoneContainer& Other, const IXMLZonePtr& Z) {
        // Sharing means some zone in a category with a different Index uses the same system; zones
        // in the zone's own category do not count.
        return Other.Get_Index() != index && Z->Get_CVC() == system;
    });
    if (!shared) return false;
    // The flag is recorded even in silent mode; only the dialog depends on the mode.
    AddUpdateFlag(ufHVACSharing);
    if (!SilentMode())
        FrameMessageDlg("Il est impossible de partager le système CVCA de la zone \" " + Zone.Get_DisplayName() +
                            " \" avec d'autres zones de catégories différentes. L'association de cette zone va "
                            "être rompue.",
                        plat::mtWarning, {plat::mbOK}, 0);
    // Only this zone is detached; the other zones keep the system.
    Zone.AssignCVC("", false);
    return true;
}

void UpgradeZoneLighting(IXMLZone& Zone)
{
    // Each source read before its target: reading a missing cell adds it, and the document's order must not
    // hang on the order in which a compiler evaluates arguments.
    const auto copy = [](auto From, auto To) {
        // The source is fetched before the target, as the comment above requires.
        auto from = From();
        CopyCell(*from, *To());
    };
    copy([&] { return Zone.Get_ZonesReplacementFluorescentCompact(); },
         [&] { return Zone.Get_ZonesReplacementIncandescentByCompactFluorescent(); });
    copy([&] { return Zone.Get_ZonesReplacementHalogen(); },
         [&] { return Zone.Get_ZonesReplacementIncandescentByHalogenPARIR(); });
    copy([&] { return Zone.Get_ZonesReplacementT8(); }, [&] { return Zone.Get_ZonesReplacementT12ByT8(); });
    copy([&] { return Zone.Get_ZonesReplacementMetalicHalogen(); },
         [&] { return Zone.Get_ZonesReplacementMercuryVaporByMetalicHalogen(); });
    copy([&] { return Zone.Get_ZonesReplacementSodiumHighPressure(); },
         [&] { return Zone.Get_ZonesReplacementMercuryVaporBySodiumHighPressure(); });
    // The one three-lamps value goes into both reflector cells.
    const double lamps = Zone.Get_ZonesReplacement3lamps()->Get_ValueDouble();
    Zone.Get_ZonesAddedReflectorOnT12()->Set_ValueDouble(lamps);
    Zone.Get_ZonesAddedReflectorOnT8()->Set_ValueDouble(lamps);
}

void UpgradeHVACSystems(IXMLCVCContainer& Systems, const std::string& Version, bool NewConstruction)
{
    // Checked first so that a container without "Data" gets no empty list.
    if (!Systems.FindChildNode("Data")) return;
    auto list = Systems.Get_Data();
    // Starts at 1, so the system at position 0 is skipped.
    for (int i = 1; i < list->Count(); ++i) {
        auto system = list->Get_Item(i);
        auto regulation = system->Get_CVCCentralRegulation();
        // The order matters: a 2.2 document's bit 14 moves to 15 here, then to 17 in the next
        // step.
        if (OlderThan(Version, "2.3")) InsertBits(*regulation, 14, 1);
        if (OlderThan(Version, "2.8")) InsertBits(*regulation, 15, 2);
        if (OlderThan(Version, "3.0")) ApplyDefaultEfficiencies(system, true, true, false, true);
        // 0x800 is bit 11. It is cleared only for new construction.
        if (OlderThan(Version, "4.0") && NewConstruction && (regulation->ValueAsInteger(0) & 0x800) != 0)
            regulation->Set_OptionBit11(false);
        if (OlderThan(Version, "4.1")) {
            // A raw write: the typed setter would take every zone off the system.
            auto type = system->Get_SystemType();
            const int item = type->ValueAsId(0);
            // A type of 0 leaves both the type and the regulation word as they are.
            if (item == 0) continue;
            int number = item;
            // Example: item 1220 becomes 1219, and the regulation word gets another zero bit at
            // 14.
            if (item == 1218 || item == 1220 || item == 1222) {
                number = item - 1;
                InsertBits(*regulation, 14, 1);
            }
            type->Set_ValueDoubleNoMod(number);
            // The stored "Value" is rewritten only when it still holds the old item and the number
            // changed.
            if (VarToIntegerDef(type->FindChildValue("Value"), 0) == item && number != item)
                type->Set_ValueInteger(number);
        }
    }
}

void UpgradeBoilerGroups(IXMLChaudiereContainer& Boilers, const std::string& Version)
{
    if (!Boilers.FindChildNode("Data")) return;
    auto list = Boilers.Get_Data();
    for (int i = 1; i < list->Count(); ++i) {
        auto group = list->Get_Item(i);
        if (OlderThan(Version, "3.0")) group->ApplyDefaultEfficiency();
        // A modulation above 1550 marks the group as modulating; 1550 itself does not.
        if (OlderThan(Version, "4.0") && group->Get_BoilersModulation()->ValueAsDouble(0) > 1550)
            group->Get_BoilersHaveModulation()->Set_ValueBoolean(true);
    }
    // Runs after the loop, so groups copied in from the other variant do not go through the steps
    // above a second time.
    if (OlderThan(Version, "4.1"))
        CopyMissingGroups<IXMLChaudiere, IXMLChaudiereDataContainer>(Boilers, "Chaudiere", "BoilersNumber");
}

void UpgradeChillerGroups(IXMLRefroidisseurContainer& Chillers, const std::string& Version)
{
    if (OlderThan(Version, "4.1"))
        CopyMissingGroups<IXMLRefroidisseur, IXMLRefroidisseurDataContainer>(Chillers, "Refroidisseur",
                                                                             "ChillersNumber");
}

void ImportHVACSystem(IXMLCVC& System)
{
    auto self = std::dynamic_pointer_cast<IXMLCVC>(System.shared_from_this());
    auto otherList = FindCompanionCVCListOfCVC(self);
    // Without a companion list, the system is not mirrored.
    if (!otherList) return;
    auto companion = otherList->FindSystemById(System.Get_Id());
    if (!companion) {
        // With no system of the same Id on the other side, a deep copy is appended there.
        otherList->InsertItem(-1, System.CloneNode(true));
        return;
    }
    // An equal type, which includes a type missing on both sides (-1), leaves the pair as it is.
    if (companion->Get_SystemType()->ValueAsDouble(-1) == System.Get_SystemType()->ValueAsDouble(-1)) return;

    TXJIdSource ids(System);
    const std::string oldId = System.Get_Id();
    const std::string newId = ids.Next();
    companion->Set_Id(newId);
    // The renamed companion is capped at 40 characters, e.g. "Nouveau " followed by the old name.
    companion->Set_DisplayName(plat::LeftStr("Nouveau " + companion->Get_DisplayName(), 40));
    // The copy of System is inserted at the companion's index, just before it.
    otherList->InsertItem(otherList->IndexOf(*companion), System.CloneNode(true));
    // The companion's zones follow it to its new identifier.
    if (auto vocation = companion->GetVocation()) CopyHVACReferences(*vocation, oldId, newId);
    otherList->RefreshAllZoneLists();
}

void CopyHVACReferences(IXMLVocation& Vocation, const std::string& OldId, const std::string& NewId)
{
    WalkZones(Vocation, [&](IXMLZoneContainer&, const IXMLZonePtr& Z) {
        if (Z->Get_CVC() == OldId) Z->Set_CVC(NewId);
        // Answers False so the walk visits every zone.
        return false;
    });
}

void CopyZoneCategoryIndexes(IXMLVocationContainer& UserRoot, IXMLVocationContainer& TemplateRoot)
{
    // A document without a vocation list is left unchanged.
    if (!UserRoot.FindChildNode("VocationItem")) return;
    auto vocations = UserRoot.Get_VocationItem();
    for (int v = 0; v < vocations->Count(); ++v) {
        auto vocation = vocations->Get_Item(v);
        auto source = FindTemplateVocation(TemplateRoot, IntOf(*vocation, "Index"));
        auto templateCategories = source ? ExistingCategories(*source) : nullptr;
        auto userCategories = ExistingCategories(*vocation);
        if (!templateCategories || !userCategories) continue;
        for (int t = 0; t < templateCategories->Count(); ++t) {
            auto category = templateCategories->Get_Item(t);
            const std::string name = TextOf(*category, "DisplayName");
            for (int u = 0; u < userCategories->Count(); ++u) {
                auto user = userCategories->Get_Item(u);
                // Names are compared in any letter case. The first matching user category takes
                // the template's Index, so duplicate user names after it keep their old index.
                if (!plat::SameText(TextOf(*user, "DisplayName"), name)) continue;
                user->Set_Index(IntOf(*category, "Index"));
                break;
            }
        }
    }
}

// ---- Measures ----

namespace {

// The catalogue entry of a measure's "ID" without its sign bit, read from the template without creating
// anything in it.
IXMLMesureItemPtr MeasureCatalogueEntry(IXMLVocationContainer& TemplateRoot, IXMLMesure& Measure)
{
    if (!TemplateRoot.HasChild("Mesures")) return nullptr;
    // The top bit is masked off: an ID that reads as -2147483647 (0x80000001) looks up entry 1.
    const auto id = static_cast<std::uint32_t>(Measure.Get_ID()->ValueAsInteger(0)) & 0x7FFFFFFFu;
    return TemplateRoot.Get_Mesures()->FindMesureItem(static_cast<int>(id));
}

// The measure's EE costs become those of its first additional-information entry (made when it has none).
void MeasureCostsToAddInfo(IXMLMesure& Measure)
{
    auto list = Measure.Get_AddInfo();
    // The first entry is reused, and one is added only when the list is empty.
    auto entry = list->Count() > 0 ? list->Get_Item(0) : list->Add();
    entry->Get_EquipmentCosts()->Set_ValueDouble(Measure.Get_EquipmentCostsEE()->Get_ValueDouble());
    entry->Get_InstallationCosts()->Set_ValueDouble(Measure.Get_InstallationCostsEE()->Get_ValueDouble());
}

// A saving kept in the fuel's own unit becomes kWh; a cell without a number stays without one.
void MeasureScaleSaving(IXMLElementCoquille& Cell, TXJEnergyType Energy)
{
    // NaN as the default is how a cell without a number is recognized.
    const double value = Cell.ValueAsDouble(std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value)) return;
    Cell.Set_ValueDouble(value * TXJProject::GetFuelEquivalentRatio(Energy));
}

// 2.0: measures the catalogue no longer offers, or offers only by generation, are obsolete.
void MeasureObsoleteFlags(IXMLMesureDataContainer& Data, IXMLVocationContainer& TemplateRoot, bool NewConstruction)
{
    for (int m = 1; m < Data.Count(); ++m) {
        auto measure = Data.Get_Item(m);
        auto entry = MeasureCatalogueEntry(TemplateRoot, *measure);
        // A measure missing from the catalogue is always marked obsolete. For an entry that is
        // found, new construction leaves the flag unchanged.
        if (!entry)
            measure->Set_Obsolete(true);
        else if (!NewConstruction)
            measure->Set_Obsolete(entry->Get_MesureType() == 0 && !measure->IsAutomatic());
    }
}

// 2.7: the model measure of an automatic category stands for all of its measures: their texts and EE costs
// gather on it.
void MeasureMergeTotals(IXMLMesureDataContainer& Data, IXMLVocationContainer& TemplateRoot)
{
    // Needs the model measure plus at least one more.
    if (Data.Count() < 2) return;
    auto first = Data.Get_Item(0);
    if (!first->IsAutomatic()) return;
    if (auto entry = MeasureCatalogueEntry(TemplateRoot, *first))
        first->Get_DisplayName()->Set_Value(entry->Get_DisplayName());
    std::string text;
    double equipment = 0, installation = 0;
    for (int m = 1; m < Data.Count(); ++m) {
        auto measure = Data.Get_Item(m);
        equipment += measure->Get_EquipmentCostsEE()->Get_ValueDouble();
        installation += measure->Get_InstallationCostsEE()->Get_ValueDouble();
        // Entries are separated by a blank line. Each is headed "-- subject --" and followed by
        // its implementation text.
        if (!text.empty()) text += "\n\n";
        text += "-- " + measure->Get_SpecSubject() + " --\n\n" + measure->Get_Implementation()->Get_Value();
        // Each measure's implementation is emptied once it has been gathered on the model.
        measure->Get_Implementation()->Set_Value(std::string());
    }
    // The model takes the ID of the last measure.
    first->Get_ID()->Set_ValueDouble(Data.Get_Item(Data.Count() - 1)->Get_ID()->ValueAsInteger(0));
    first->Get_EquipmentCostsEE()->Set_ValueDouble(equipment);
    first->Get_InstallationCostsEE()->Set_ValueDouble(installation);
    // Example: equipment 100 + 50 and installation 20 give a total of 170.
    first->Get_CostsEETotal()->Set_ValueDouble(equipment + installation);
    first->Get_Implementation()->Set_Value(text);
}

// 2.8: costs move into the additional information; fuel savings were kept in the fuel's unit.
void MeasureCostsAndFuels(IXMLMesureDataContainer& Data)
{
    if (Data.Count() == 0) return;
    auto first = Data.Get_Item(0);
    const bool automatic = first->IsAutomatic();
    // In an automatic category only the model's costs move; otherwise every measure from position
    // 1 moves its own.
    if (automatic) MeasureCostsToAddInfo(*first);
    for (int m = 1; m < Data.Count(); ++m) {
        auto measure = Data.Get_Item(m);
        MeasureScaleSaving(*measure->Get_NaturalGasR(), etNaturalGas);
        MeasureScaleSaving(*measure->Get_MazoutR(), etMazoutOil);
        MeasureScaleSaving(*measure->Get_PropaneR(), etPropane);
        if (!automatic) MeasureCostsToAddInfo(*measure);
    }
}

// 4.0: the "Auto" flag replaces the identifier as the mark of a generated measure.
void MeasureIdentifiers(IXMLMesureDataContainer& Data, TXJIdSource& Ids)
{
    // Starts at 0, so the model measure gets the same treatment.
    for (int m = 0; m < Data.Count(); ++m) {
        auto measure = Data.Get_Item(m);
        // A measure with no UniqueID gets a fresh one from the shared source; one that already has
        // an identifier is marked Auto.
        if (measure->Get_UniqueID().empty())
            measure->Set_UniqueID(Ids.Next());
        else
            measure->Set_Auto(true);
    }
}

// 4.1: a measure of chosen type written before the types existed is of type A.
void MeasureChosenType(IXMLMesureDataContainer& Data)
{
    for (int m = 0; m < Data.Count(); ++m) {
        auto measure = Data.Get_Item(m);
        // Only measures not marked Auto with ID 10001 get type 4301.
        if (!measure->Get_Auto() && measure->Get_ID()->ValueAsInteger(0) == 10001)
            measure->Get_MesureType()->Set_ValueDouble(4301);
    }
}

}   // namespace

// Each step goes over every category before the next one starts, as the document would have been upgraded
// version by version: the regrouping of 2.8 moves measures between categories, and a measure must meet
// each step once, in the category it belongs to at that version.
void UpgradeMeasures(IXMLMesureCategoryDataContainer& Categories, IXMLVocationContainer& TemplateRoot,
                     bool NewConstruction, const std::string& Version)
{
    auto eachCategory = [&Categories](auto&& Step) {
        // Category 0 is skipped.
        for (int c = 1; c < Categories.Count(); ++c) {
            auto data = Categories.Get_Item(c)->Get_Data();
            Step(*data);
        }
    };
    if (OlderThan(Version, "2.0"))
        eachCategory([&](IXMLMesureDataContainer& Data) { MeasureObsoleteFlags(Data, TemplateRoot, NewConstruction); });
    if (OlderThan(Version, "2.7"))
        eachCategory([&](IXMLMesureDataContainer& Data) { MeasureMergeTotals(Data, TemplateRoot); });
    if (OlderThan(Version, "2.8")) {
        // Regrouping happens after the 2.0 and 2.7 steps and before the costs step, as the comment
        // above explains.
        Categories.RegroupCategoryList();
        eachCategory([](IXMLMesureDataContainer& Data) { MeasureCostsAndFuels(Data); });
    }
    if (OlderThan(Version, "4.0")) {
        // A single identifier source serves every category, so identifiers are drawn in sequence
        // across the whole list.
        TXJIdSource ids(Categories);
        eachCategory([&](IXMLMesureDataContainer& Data) { MeasureIdentifiers(Data, ids); });
    }
    if (OlderThan(Version, "4.1")) eachCategory([](IXMLMesureDataContainer& Data) { MeasureChosenType(Data); });
}

// ---- Driver ----

namespace {

constexpr double DriverBtuPerWatt = 3.41214163312794;
// The mid-temperature cold rooms' 2505 share has always used this shorter factor.
constexpr double DriverBtuPerWattShort = 3.41214;
// The recovery type that keeps the larger of the computed quarter share and the stored value.
constexpr int DriverRecoveryKept = 2505;

constexpr const char* DriverOwnerNoticeMessage =
    "La notion de Propriétaire foncier qui module la grille d'appui financier n'existe plus dorénavant. Les "
    "modalités de la grille de calcul pour l'appui financier ont été ajustées en conséquence.";
constexpr const char* DriverRecoveryResetMessage =
    "Les options de récupération de chaleur ont été ré-initialisées pour les comptoirs réfrigérés et les "
    "chambres froides.";

struct DriverCounterWeight {
    int ClassId;
    double Weight;
};
// Each counter class has a weight per unit of length, added to the heat in
// DriverCounterClassRecovery.
constexpr DriverCounterWeight DriverLowCounters[] = {{3100, 2087}, {3103, 447}, {3105, 365}, {3109, 400}};
constexpr DriverCounterWeight DriverMidCounters[] = {{3101, 1002}, {3102, 829}, {3104, 174}, {3106, 400}, {3110, 200}};
constexpr DriverCounterWeight DriverHighCounters[] = {{3107, 600}, {3108, 400}, {3112, 200}, {3111, 150}};

void DriverInform(const std::string& Message)
{
    FrameMessageDlg(Message, plat::mtInformation, plat::TSet<plat::TMsgDlgBtn>{plat::mbOK}, 0);
}

// Older than Step: the step runs (never a step newer than the template).
bool DriverOlder(IXMLVocationContainer& UserRoot, IXMLVocationContainer& TemplateRoot, const char* Step)
{
    // Same test as OlderThan, but bounded by the template's version.
    return CompareDocumentVersionWith(UserRoot.Get_Version(), Step, TemplateRoot.Get_Version()) < 0;
}

// Each text-only element of the template's variant replaces the user's element of the same name.
void DriverCopyTextElements(IXMLVocation& Template, IXMLVocation& User)
{
    for (int i = 0; i < Template.ChildNodeCount(); ++i) {
        auto source = Template.ChildNodeAt(i);
        // Only text-only elements are copied; elements with structure are left to the upgrade
        // steps.
        if (!source->IsTextElement()) continue;
        const std::string name = source->NodeName();
        auto target = User.ChildNode(name);
        User.ReplaceChild(source, *target);   // another document: copied
    }
}

void DriverCopyVocationFlags(IXMLVocation& Template, IXMLVocation& User)
{
    // The variant's flags and name follow the template, and the study's vocation cell takes the
    // template's name too.
    User.Set_NoSim(Template.Get_NoSim());
    User.Set_NoBuilding(Template.Get_NoBuilding());
    User.Set_Hide(Template.Get_Hide());
    User.Set_DerogOnly(Template.Get_DerogOnly());
    User.Set_HousingUnits(Template.Get_HousingUnits());
    User.Set_EEWizard(Template.Get_EEWizard());
    User.Set_EE4(Template.Get_EE4());
    User.Set_DisplayName(Template.Get_DisplayName());
    CellOf(*User.Get_Etude(), tags::etude::Vocation)->Set_Value(Template.Get_DisplayName());
}

// The wizard's consumptions were entered in another unit before 4.0: kWh equivalents now.
void DriverConvertWizardConsumptions(IXMLVocation& First, IXMLVocation* Second)
{
    static constexpr std::pair<TXmlTag, TXmlTag> Cells[] = {
        {tags::etude::WizElectricityConsumption, tags::etude::WizElectricityNormalizedConsumption},
        {tags::etude::WizNaturalGasConsumption, tags::etude::WizNaturalGasNormalizedConsumption},
        {tags::etude::WizPropaneConsumption, tags::etude::WizPropaneNormalizedConsumption},
        {tags::etude::WizMazoutConsumption, tags::etude::WizMazoutNormalizedConsumption}};
    auto study = First.Get_Etude();
    IXMLEtudeContainerPtr other = Second ? Second->Get_Etude() : nullptr;
    for (const auto& [consumption, normalized] : Cells) {
        // Read from the first study only and multiplied by 3.6, e.g. 100 becomes 360. Both cells
        // of both studies take that value, so the second study's own figures are replaced.
        const double value = CellAsDouble(*study, consumption) * 3.6;
        for (const auto& s : {study, other}) {
            if (!s) continue;
            CellOf(*s, consumption)->Set_ValueDouble(value);
            CellOf(*s, normalized)->Set_ValueDouble(value);
        }
    }
}

// The recovered part of a class's heat, by the class's own recovery choice. An efficiency that is not above 0
// (a document never repaired) gives no share instead of an infinite one.
double DriverRecoveryShare(int RecoveryType, double Heat, double Efficiency, double RecoveryValue, double ShareFactor25)
{
    const bool usable = Efficiency > 0;
    // Example: Part 0.5, Heat 1000, Efficiency 2 and the long factor give 500 × (1.70607 + 1) ≈
    // 1353.0.
    auto share = [&](double Part, double Factor) { return usable ? Part * Heat * (Factor / Efficiency + 1) : 0.0; };
    switch (RecoveryType) {
    case 2501: return share(0.25, DriverBtuPerWatt);
    case 2502: return share(0.5, DriverBtuPerWatt);
    case 2503: return share(0.8, DriverBtuPerWatt);
    case 2504: return share(1.0, DriverBtuPerWatt);
    case DriverRecoveryKept: {
        const double quarter = share(0.25, ShareFactor25);
        // The kept-value type returns the larger of the computed quarter share and the stored
        // value.
        return quarter > RecoveryValue ? quarter : RecoveryValue;
    }
    // Any other type, including none, recovers nothing.
    default: return 0.0;
    }
}

// Writes the kept-value choice, with its text when the services know the list.
void DriverSetRecoveryKept(IXMLElementCoquille& Cell)
{
    Cell.Set_ValueDouble(DriverRecoveryKept);
    IXJRootContainerHost* host = GetRootContainerHost();
    // The description is written only when the host knows the list and the list contains 2505.
    if (TXJItemList* list = host ? host->GetList("CoolingRecoveryType") : nullptr)
        if (list->IndexOfID(DriverRecoveryKept) >= 0) Cell.Set_Value(list->GetItemByID(DriverRecoveryKept).Description);
}

template <std::size_t N>
double DriverCounterClassRecovery(IXMLChilledCounterType& Class, const DriverCounterWeight (&Weights)[N])
{
    auto list = Class.Get_ChilledCounter()->Get_Data();
    double weighted = 0;
    double loads = 0;
    for (const auto& w : Weights) {
        auto counter = list->FindCounterByClass(w.ClassId);
        // A class missing from the list adds nothing.
        if (!counter) continue;
        const double length = CellAsDouble(*counter, tags::chilledCounter::ChilledCounterLength);
        weighted += w.Weight * length;
        loads += length *
            (CellAsDouble(*counter, tags::chilledCounter::ChilledCounterAirFlow) +
             CellAsDouble(*counter, tags::chilledCounter::ChilledCounterLightingDensity) +
             CellAsDouble(*counter, tags::chilledCounter::ChilledCounterAntiCondensation));
    }
    // heat = Σ weight × length + factor × Σ length × (air flow + lighting + anti-condensation).
    const double heat = weighted + DriverBtuPerWatt * loads;
    return DriverRecoveryShare(CellAsInteger(Class, tags::chilledCounterType::CoolingRecoveryType), heat,
                               CellAsDouble(Class, tags::chilledCounterType::Efficiency),
                               CellAsDouble(Class, tags::chilledCounterType::CoolingRecoveryValue), DriverBtuPerWatt);
}

// Each class starts from zero; a negative area counts as none.
double DriverCoolerClassRecovery(IXMLWalkInCoolerType& Class, double AreaFactor, double RootFactor,
                                 double ShareFactor25)
{
    double area = CellAsDouble(Class, tags::walkInCoolerType::CoolerArea);
    if (area < 0) area = 0;
    // Example for the low-temperature class: area 100 gives 1.949184 × 100 + 129.6 × 10 ≈ 1490.92
    // before the lighting and air-flow term.
    const double base = AreaFactor * area + RootFactor * std::sqrt(area);
    const double heat = base +
        DriverBtuPerWatt *
            (CellAsDouble(Class, tags::walkInCoolerType::CoolerLighting) +
             CellAsDouble(Class, tags::walkInCoolerType::CoolerAirFlow)) *
            area;
    return DriverRecoveryShare(CellAsInteger(Class, tags::walkInCoolerType::CoolingRecoveryType), heat,
                               CellAsDouble(Class, tags::walkInCoolerType::Efficiency),
                               CellAsDouble(Class, tags::walkInCoolerType::CoolingRecoveryValue), ShareFactor25);
}

// The zone's equipment is looked at only in a category that has it, so that no empty section is added.
bool DriverCountersRecover(IXMLZoneContainer& Category, IXMLZone& Zone)
{
    if (!Category.Get_CHILLED_COUNTER()) return false;
    auto counters = Zone.Get_ZonesChilledCounters();
    return counters->CountersServedBySystem() && counters->GetTotalCounterLength() > 0;
}

bool DriverCoolersRecover(IXMLZoneContainer& Category, IXMLZone& Zone)
{
    if (!Category.Get_WALK_IN_COOLER()) return false;
    auto coolers = Zone.Get_ZonesWalkInCoolers();
    return coolers->CoolersServedBySystem() && coolers->GetTotalCoolerArea() > 0;
}

void DriverRecomputeHeatRecovery(IXMLZoneContainer& Category, IXMLZone& Zone)
{
    if (DriverCountersRecover(Category, Zone)) {
        auto counters = Zone.Get_ZonesChilledCounters();
        const double r = DriverCounterClassRecovery(*counters->Get_LowTempChilledCounter(), DriverLowCounters) +
            DriverCounterClassRecovery(*counters->Get_MidTempChilledCounter(), DriverMidCounters) +
            DriverCounterClassRecovery(*counters->Get_HighTempChilledCounter(), DriverHighCounters);
        // The type becomes the kept value, and r is stored as that value.
        DriverSetRecoveryKept(*CellOf(*counters, tags::zonesChilledCounters::CoolingRecoveryType));
        CellOf(*counters, tags::zonesChilledCounters::CoolingRecoveryValue)->Set_ValueDouble(r);
        // Written only when a debug sink is installed.
        if (plat::DebugSinkInstalled()) plat::DebugOutput(plat::Format("Comptoir : %f", {r}));
    }
    if (DriverCoolersRecover(Category, Zone)) {
        auto coolers = Zone.Get_ZonesWalkInCoolers();
        const double r =
            DriverCoolerClassRecovery(*coolers->Get_LowTempWalkInCooler(), 1.949184, 129.6, DriverBtuPerWatt) +
            DriverCoolerClassRecovery(*coolers->Get_MidTempWalkInCooler(), 0.877133, 58.32, DriverBtuPerWattShort);
        DriverSetRecoveryKept(*CellOf(*coolers, tags::zonesWalkInCoolers::CoolingRecoveryType));
        CellOf(*coolers, tags::zonesWalkInCoolers::CoolingRecoveryValue)->Set_ValueDouble(r);
        if (plat::DebugSinkInstalled()) plat::DebugOutput(plat::Format("Chambre froide : %f", {r}));
    }
}

// Every zone of the variant, categories and zones from the second.
template <class F>
void DriverForEachZone(IXMLVocation& Vocation, F&& Visit)
{
    auto categories = Vocation.Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto category = categories->Get_Item(c);
        auto zones = category->Get_Data();
        for (int z = 1; z < zones->Count(); ++z) Visit(*category, *zones->Get_Item(z));
    }
}

void DriverUpgradeRefrigeration(IXMLVocation& First, IXMLVocation* Second, bool NewConstruction)
{
    const TXJFlavour flavour = CurrentFlavour();
    // New construction leaves the second variant out of the refrigeration step.
    IXMLVocation* visited[] = {&First, NewConstruction ? nullptr : Second};
    if (flavour == flKAL) {
        bool found = false;
        for (IXMLVocation* v : visited)
            if (v)
                DriverForEachZone(*v, [&](IXMLZoneContainer& Category, IXMLZone& Zone) {
                    // Once a zone matches, later zones are still visited but no longer tested.
                    if (!found) found = DriverCountersRecover(Category, Zone) || DriverCoolersRecover(Category, Zone);
                });
        if (found) {
            // The KAL flavour does not recompute values: it only raises the flag and, when not
            // silent, shows the notice.
            AddUpdateFlag(ufCF_CR_Option);
            if (!SilentMode()) DriverInform(DriverRecoveryResetMessage);
        }
    } else {
        for (IXMLVocation* v : visited)
            if (v) DriverForEachZone(*v, DriverRecomputeHeatRecovery);
    }
    // The proposed zones take their counters and cold rooms from their companions again.
    if (!NewConstruction && Second)
        DriverForEachZone(*Second, [&](IXMLZoneContainer&, IXMLZone& Zone) { RepairZone(Zone, flavour); });
}

}   // namespace

int UpdateVocationDocument(IXMLVocationContainer& TemplateRoot, IXMLVocationContainer& UserRoot, bool Force)
{
    auto derogations = UserRoot.Get_Project()->Get_Derogations();
    // Zero derogations are removed on both paths, including the early return.
    derogations->RemoveZeroDerogations();

    // When the template is not newer and the run is not forced, the only step is a repair, and
    // only when no derogations remain.
    if (!Force && CompareReleaseVersion(TemplateRoot.Get_Version(), UserRoot.Get_Version()) <= 0) {
        if (derogations->Count() == 0) UserRoot.Repair();
        return 0;
    }

    auto vocations = UserRoot.Get_VocationItem();
    if (DriverOlder(UserRoot, TemplateRoot, "2.0")) {
        auto first = vocations->Get_Item(0);
        auto second = vocations->Get_Item(1);
        // Skipped when the document has no first variant.
        if (first) AssignMissingIds(*first, second.get());
        CopyZoneCategoryIndexes(UserRoot, TemplateRoot);
    }

    // Shown only for a document exactly at 2.7 (bounded by the template), when not silent, and
    // when the building category is not 3501.
    if (CompareDocumentVersionWith(UserRoot.Get_Version(), "2.7", TemplateRoot.Get_Version()) == 0 && !SilentMode() &&
        UserRoot.Get_Project()->Get_Velta()->Get_BuildingCategory()->ValueAsInteger(0) != 3501)
        DriverInform(DriverOwnerNoticeMessage);

    if (DriverOlder(UserRoot, TemplateRoot, "3.0")) UserRoot.RemoveChildNamed("Validation");

    // Runs before the loop, so the loop upgrades the variants that were remapped.
    RemapVocations(UserRoot, TemplateRoot);

    bool newConstruction = false;
    auto templateVocations = TemplateRoot.Get_VocationItem();
    for (int i = 0; i < vocations->Count(); ++i) {
        auto user = vocations->Get_Item(i);
        user->Set_SimOk(false);
        auto templ = templateVocations->FindByIndex(user->Get_Index());
        // A variant without a template counterpart ends the run with -1 before Version is
        // rewritten; the variants before it have already been processed.
        if (!templ) return -1;
        DriverCopyTextElements(*templ, *user);
        DriverCopyVocationFlags(*templ, *user);
        auto study = user->Get_Etude();
        // Overwritten by each variant, so after the loop it holds the last variant's value, and
        // that is what the later steps use.
        newConstruction = CellAsBoolean(*study, tags::etude::New);
        // Still the old version, because Version is rewritten only at the end.
        const std::string version = UserRoot.Get_Version();
        UpgradeStudy(*templ->Get_Etude(), *study, newConstruction, version);
        UpgradeZoneCategories(*templ->Get_Zones()->Get_ZoneCategoryData(), *user->Get_Zones()->Get_ZoneCategoryData(),
                              newConstruction, TemplateRoot, version);
        UpgradeHVACSystems(*user->Get_CVC(), version, newConstruction);
        UpgradeBoilerGroups(*user->Get_Chaudiere(), version);
        UpgradeChillerGroups(*user->Get_Refroidisseur(), version);
        CellOf(*study, tags::etude::MesuresGenerated)->Set_ValueBoolean(false);
        CellOf(*study, tags::etude::NoMesuresGenerated)->Set_ValueBoolean(false);
        user->Set_CanGenerateMeasures(false);
        CellOf(*study, tags::etude::AdmProjectPhase)->Set_Validated(0);
    }

    auto first = vocations->Get_Item(0);
    auto second = vocations->Get_Item(1);
    if (first && DriverOlder(UserRoot, TemplateRoot, "2.1")) {
        auto systems = first->Get_CVC()->Get_Data();
        // Only the first variant's systems, from position 1, are mirrored.
        for (int i = 1; i < systems->Count(); ++i) ImportHVACSystem(*systems->Get_Item(i));
    }
    if (first && newConstruction && DriverOlder(UserRoot, TemplateRoot, "4.0"))
        DriverConvertWizardConsumptions(*first, second.get());
    if (first && DriverOlder(UserRoot, TemplateRoot, "4.1"))
        DriverUpgradeRefrigeration(*first, second.get(), newConstruction);

    if (first) {
        auto categories = first->Get_Mesures()->Get_MesureCategoryData();
        UpgradeMeasures(*categories, TemplateRoot, newConstruction, UserRoot.Get_Version());
        // Automatic measures are deleted after the measure steps have run.
        categories->DeleteAutomaticMesures(false);
    }

    // Rewritten last, because every step above is keyed on the old version.
    UserRoot.Set_Version(TemplateRoot.Get_Version());
    UserRoot.Get_Project()->Get_IIE()->Get_IIEEnabled()->Set_ValueBoolean(false);
    // A forced run skips the repair.
    if (!Force) UserRoot.Repair();
    return 0;
}
