/*
 * Binds a date edit to an XML node, storing the date as a day count whose day 0 is 1899-12-30. The
 * node is read into the picker when it is bound and whenever the node reports a change, and the
 * picker's date is written back on each change while AutoSave is on. Three scoped flags keep these
 * paths from feeding each other: the picker's own save does not trigger a read back, a read back
 * does not save, and a load does not save. The associated label receives the options and the
 * effective option.
 */
#include "XJ.EE.Ctrl.DateTimePicker.h"

#include <cmath>

#include "Plat.XmlBinding.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.kallib.h"
#include "XJ.typesunit.h"

namespace {

// Day 0 of plat::TDateTime, and the picker's minimum date: 1.0 is 1899-12-31 and -1.0 is
// 1899-12-29.
const QDate DayZero(1899, 12, 30);

// Sets a flag for the life of a scope and restores its previous value on exit, also when an
// exception leaves the scope, so nested uses keep an outer true.
class TFlagOn {
public:
    explicit TFlagOn(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagOn() { FFlag = FOld; }

private:
    bool& FFlag;
    bool FOld;
};

}   // namespace

QDate DateTimeToQDate(plat::TDateTime Value) { return DayZero.addDays(static_cast<qint64>(std::floor(Value))); }
// Whole days only, so a stored value never carries a time part.
plat::TDateTime QDateToDateTime(const QDate& Value) { return static_cast<double>(DayZero.daysTo(Value)); }

// The picker starts at today, so DefaultValue, the date written into an empty node, is today
// unless it is set after construction.
TXJDateTimePicker::TXJDateTimePicker(QWidget* Parent) : QDateEdit(QDate::currentDate(), Parent)
{
    setCalendarPopup(true);
    setDisplayFormat("yyyy-MM-dd");
    setMinimumDate(DayZero);
    DefaultValue = QDateToDateTime(date());
    // The guard keeps an exception from a save or a handler from crossing Qt's signal dispatch.
    connect(this, &QDateEdit::dateChanged, this, [this] { GuardControl([this] { Change(); }); });
    Loaded();
}

TXJDateTimePicker::~TXJDateTimePicker()
{
    try {
        // Detaches the node's change callback so the node cannot call into a destroyed picker;
        // nothing may escape a destructor.
        if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get())) c->Set_OnChange(nullptr);
    } catch (...) {
    }
}

void TXJDateTimePicker::Loaded()
{
    FInitial.Capture(*this);
    Name = objectName().toStdString();
    m_bIsSaving = m_bIsLoading = m_bIsResync = false;
    GuardControl([this] { UpdateVisual(); });
}

plat::TDateTime TXJDateTimePicker::DateValue() const { return QDateToDateTime(date()); }
void TXJDateTimePicker::SetDateValue(plat::TDateTime Value) { setDate(DateTimeToQDate(Value)); }

void TXJDateTimePicker::SetAssociate(TXJLabel* Label)
{
    FAssociate = Label;
    if (FAssociate) FAssociate->Core().Set_ControlOptions(FControlOptions);
}

void TXJDateTimePicker::ControlOptionsChanged()
{
    if (FAssociate) FAssociate->Core().Set_ControlOptions(FControlOptions);
}

// The old node's callback is removed before the node is replaced. A null node leaves the picker
// unbound and nothing is loaded.
void TXJDateTimePicker::Set_XMLNode(std::shared_ptr<plat::TXMLNode> Value)
{
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get())) c->Set_OnChange(nullptr);
    FXMLNode = std::move(Value);
    if (!FXMLNode) return;
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get()))
        c->Set_OnChange([this](plat::TXMLNode*) {
            // The picker's own write also fires this callback; the saving flag stops it from
            // reading that value straight back.
            if (!m_bIsSaving) XMLResync();
        });
    XMLLoad();
}

bool TXJDateTimePicker::XMLLoad()
{
    // setDate inside the resync fires Change, and this flag stops that Change from saving. The
    // explicit Change below also runs with the flag still set, so it announces the load without
    // writing.
    TFlagOn loading(m_bIsLoading);
    const bool r = XMLResync();
    if (r) Change();
    return r;
}

void TXJDateTimePicker::Init() { SetDateValue(DefaultValue); }

bool TXJDateTimePicker::XMLResync()
{
    if (!FXMLNode) return false;
    // An empty node first gets DefaultValue saved into it. The resync flag is not yet set here, so
    // this save is written.
    if (IsEmptyElement(*FXMLNode)) {
        Init();
        XMLSave();
    }
    // From here on, the Change fired by setDate finds XMLSave refusing, so reading never writes
    // back.
    TFlagOn resync(m_bIsResync);
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get()))
        SetDateValue(c->ValueAsDouble(0));
    else
        SetDateValue(TextToDoubleDef(FXMLNode->Text(), 0, FileFormatSettings));
    return true;
}

bool TXJDateTimePicker::XMLSave()
{
    if (!FXMLNode || m_bIsResync) return false;
    TFlagOn saving(m_bIsSaving);
    const plat::TDateTime d = DateValue();
    // A coquille node gets both the day number and the dotted text; any other node gets the value
    // as a variant.
    if (auto* c = dynamic_cast<IXMLElementCoquille*>(FXMLNode.get())) {
        c->Set_ValueDouble(d);
        c->Set_Value(DateToDottedText(d));
    } else {
        FXMLNode->SetNodeValue(plat::Variant(d));
    }
    return true;
}

void TXJDateTimePicker::Change()
{
    // Order: save, then the owner's callback, then the application events.
    if (FAutoSave && !m_bIsLoading) XMLSave();
    if (OnChange) OnChange();
    KALControlParameters().HandleEvents(static_cast<QWidget*>(this), FApplicationEvents);
}

void TXJDateTimePicker::UpdateVisual()
{
    const TXJControlOption o = EffectiveOption();
    if (FAssociate) FAssociate->Core().Set_ControlOptionByAssociate(o);
    bool enabled = true, readOnly = false, visible = true;
    TColor back = clWindow, fontColor = clWindowText;
    TFontStyles styles;
    // When no look is found, nothing on screen changes. Read-only is shown as disabled, since a
    // date edit is not frozen any other way here.
    if (!GetControlOptionLook(o, enabled, readOnly, visible, back, fontColor, styles)) return;
    setVisible(visible);
    setEnabled(enabled && !readOnly);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, XJColorToQColor(back, FInitial.Palette));
    pal.setColor(QPalette::Text, XJColorToQColor(fontColor, FInitial.Palette));
    setPalette(pal);
}
