/*
 * A Qt proxy style over Fusion paints the skin: tab frames and tabs, group boxes, menu bars and
 * tool bars in its own colours, and status bars through their palette. Every other element is
 * passed to Fusion. The palette comes from XJOffice2010BluePalette, both as the standard palette
 * and on polish. Group boxes without a check box get their own layout: subControlRect places the
 * frame and title, and drawComplexControl draws them from those rectangles. A function-local list
 * holds skin names; SelectSkin installs a new style and palette only for a name that is registered
 * and is this skin's.
 */
#include "XJSkinsPrj.h"

#include <algorithm>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The skin's colours beside the palette's.
const QColor kFrame(0x8D, 0xB2, 0xE3);   // the lines of frames and tabs
const QColor kPane(0xEE, 0xF3, 0xFA);   // a tab frame's inside
const QColor kTab(0xDB, 0xE6, 0xF4);   // a tab not selected
const QColor kMenuTop(0xE3, 0xED, 0xF8), kMenuBottom(0xCF, 0xDD, 0xEE);
const QColor kToolTop(0xE8, 0xF0, 0xFA), kToolBottom(0xC9, 0xD9, 0xED);
const QColor kStatusBar(0xC9, 0xD9, 0xED), kStatusText(0x1E, 0x39, 0x5B);
const QColor kGroupTitle(0x15, 0x42, 0x8B);
// The frame starts this many pixels below the group's top, and the title starts at the group's
// top. With a font 16 pixels high, the title spans rows 0 to 15, so the frame's top line at row 8
// runs through the middle of it.
constexpr int kGroupFrameTop = 8;   // the frame's top line, from the group's top
constexpr int kGroupTitleLeft = 6;

// A group box drawn by the skin: one without a check box.
const QStyleOptionGroupBox* PlainGroup(const QStyleOptionComplex* Option)
{
    // Returns null for options that are not group boxes and for checkable groups, so both kinds
    // are drawn and laid out by Fusion.
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(Option);
    return g && !(g->subControls & QStyle::SC_GroupBoxCheckBox) ? g : nullptr;
}

QLinearGradient Vertical(const QRect& R, const QColor& Top, const QColor& Bottom)
{
    // The gradient runs from the rectangle's top edge to its bottom edge: stop 0 takes Top and
    // stop 1 takes Bottom.
    QLinearGradient g(R.topLeft(), R.bottomLeft());
    g.setColorAt(0, Top);
    g.setColorAt(1, Bottom);
    return g;
}

void DrawToolBar(QPainter* Painter, const QRect& R)
{
    Painter->fillRect(R, Vertical(R, kToolTop, kToolBottom));
    // Save and restore keep the pen change from leaking into the caller's painter after the fill.
    Painter->save();
    Painter->setPen(kFrame);
    Painter->drawLine(R.bottomLeft(), R.bottomRight());
    Painter->restore();
}

std::vector<std::string>& Registered()
{
    // Function-local static, created on first use and shared by register, unregister and lookup.
    // It stays empty until RegisterXJSkins runs.
    static std::vector<std::string> names;
    return names;
}

}   // namespace

QPalette XJOffice2010BluePalette()
{
    // Starts from a default palette and sets only the roles below. The three-argument setColor
    // calls set every colour group. The Disabled lines must come after them, or those calls would
    // overwrite the grey.
    QPalette p;
    const QColor window(0xCF, 0xDD, 0xEE);   // the blue of the window's frame
    const QColor base(0xFF, 0xFF, 0xFF);
    const QColor text(0x1E, 0x39, 0x5B);
    const QColor button(0xDB, 0xE6, 0xF4);
    const QColor highlight(0xFF, 0xD8, 0x6B);   // the amber of the selected ribbon items
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF3, 0xFA));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x00, 0x66, 0xCC));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8D, 0x8D, 0x8D));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8D, 0x8D, 0x8D));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8D, 0x8D, 0x8D));
    return p;
}

TdxSkinXJOffice2010BluePainter::TdxSkinXJOffice2010BluePainter()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(LookAndFeelName());
}

QPalette TdxSkinXJOffice2010BluePainter::standardPalette() const { return XJOffice2010BluePalette(); }

// The palette handed in is replaced outright, so the skin's colours win over any palette set
// before.
void TdxSkinXJOffice2010BluePainter::polish(QPalette& Palette) { Palette = XJOffice2010BluePalette(); }

void TdxSkinXJOffice2010BluePainter::polish(QWidget* Widget)
{
    // The base polish runs first, then status bars get their colours. Without auto-fill, the
    // Window colour would not be painted behind the bar.
    QProxyStyle::polish(Widget);
    if (auto* bar = qobject_cast<QStatusBar*>(Widget)) {
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, kStatusBar);
        p.setColor(QPalette::WindowText, kStatusText);
        bar->setPalette(p);
        bar->setAutoFillBackground(true);
    }
}

void TdxSkinXJOffice2010BluePainter::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option,
                                                   QPainter* Painter, const QWidget* Widget) const
{
    const QRect r = Option->rect;
    switch (Element) {
    case PE_FrameTabWidget:
        Painter->save();
        Painter->setPen(kFrame);
        Painter->setBrush(kPane);
        // Shrinking by one pixel keeps the one-pixel outline inside the rectangle on its right and
        // bottom edges; the brush fills the inside.
        Painter->drawRect(r.adjusted(0, 0, -1, -1));
        Painter->restore();
        return;
    case PE_FrameGroupBox:
        Painter->save();
        Painter->setRenderHint(QPainter::Antialiasing);
        Painter->setPen(kFrame);
        Painter->setBrush(Qt::NoBrush);
        // The half-pixel inset puts the antialiased one-pixel line on pixel centres, so it stays
        // one pixel wide.
        Painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        Painter->restore();
        return;
    case PE_PanelMenuBar: Painter->fillRect(r, Vertical(r, kMenuTop, kMenuBottom)); return;
    case PE_PanelToolBar: DrawToolBar(Painter, r); return;
    default: break;
    }
    QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
}

void TdxSkinXJOffice2010BluePainter::drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                                                 const QWidget* Widget) const
{
    switch (Element) {
    case CE_MenuBarEmptyArea: Painter->fillRect(Option->rect, Vertical(Option->rect, kMenuTop, kMenuBottom)); return;
    case CE_ToolBar: DrawToolBar(Painter, Option->rect); return;
    case CE_TabBarTabShape:
        Painter->save();
        Painter->setPen(kFrame);
        // Selected tabs are white and all other tabs take kTab.
        Painter->setBrush((Option->state & State_Selected) ? QColor(Qt::white) : kTab);
        Painter->drawRect(Option->rect.adjusted(0, 0, -1, -1));
        Painter->restore();
        return;
    default: break;
    }
    QProxyStyle::drawControl(Element, Option, Painter, Widget);
}

QRect TdxSkinXJOffice2010BluePainter::subControlRect(ComplexControl Control, const QStyleOptionComplex* Option,
                                                     SubControl Sub, const QWidget* Widget) const
{
    // Only plain group boxes get the skin's layout; any other control or sub-control falls through
    // to Fusion.
    if (const QStyleOptionGroupBox* g = Control == CC_GroupBox ? PlainGroup(Option) : nullptr) {
        const QRect frame = g->rect.adjusted(0, kGroupFrameTop, 0, 0);
        switch (Sub) {
        case SC_GroupBoxFrame: return frame;
        // Contents sit one pixel inside the frame on every side.
        case SC_GroupBoxContents: return frame.adjusted(1, 1, -1, -1);
        case SC_GroupBoxLabel:
            // An empty rectangle tells drawComplexControl to skip both the gap in the frame and
            // the text.
            if (g->text.isEmpty()) return {};
            // Width is the text's advance plus 2 pixels. Example: with the group's left at 10 and
            // a 50-pixel title, the label spans x 16 to 67.
            return {g->rect.left() + kGroupTitleLeft, g->rect.top(), g->fontMetrics.horizontalAdvance(g->text) + 2,
                    g->fontMetrics.height()};
        default: break;
        }
    }
    return QProxyStyle::subControlRect(Control, Option, Sub, Widget);
}

void TdxSkinXJOffice2010BluePainter::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                                        QPainter* Painter, const QWidget* Widget) const
{
    const QStyleOptionGroupBox* g = Control == CC_GroupBox ? PlainGroup(Option) : nullptr;
    if (!g) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    // Computed once and used both to cut the frame's gap and to place the text.
    const QRect label = subControlRect(CC_GroupBox, g, SC_GroupBoxLabel, Widget);
    if (g->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        // Copies the shared QStyleOption fields (state, palette, font metrics, rect) into the
        // frame option; the rect is then replaced by the frame's.
        frame.QStyleOption::operator=(*g);
        frame.rect = subControlRect(CC_GroupBox, g, SC_GroupBoxFrame, Widget);
        Painter->save();
        // The clip removes the label widened by 2 pixels on each side. For a label at x 16 to 67,
        // the top line breaks from x 14 to 69.
        if (!label.isEmpty()) Painter->setClipRegion(QRegion(g->rect).subtracted(label.adjusted(-2, 0, 2, 0)));
        drawPrimitive(PE_FrameGroupBox, &frame, Painter, Widget);
        Painter->restore();
    }
    if ((g->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        // Only Active and Inactive WindowText change, so disabled groups keep the palette's
        // disabled colour for their title.
        QPalette p = g->palette;
        p.setColor(QPalette::Active, QPalette::WindowText, kGroupTitle);
        p.setColor(QPalette::Inactive, QPalette::WindowText, kGroupTitle);
        drawItemText(Painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, p,
                     g->state & State_Enabled, g->text, QPalette::WindowText);
    }
}

int TdxSkinXJOffice2010BluePainter::styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                                              QStyleHintReturn* Return) const
{
    // The title colour is packed as an ARGB integer.
    if (Hint == SH_GroupBox_TextLabelColor) return int(kGroupTitle.rgba());
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
}

const std::vector<std::string>& XJSkinNames()
{
    // Built once on first call; it holds the one skin name.
    static const std::vector<std::string> names{TdxSkinXJOffice2010BluePainter::LookAndFeelName().toStdString()};
    return names;
}

void RegisterXJSkins()
{
    // Names already present are skipped, so repeated calls add no duplicates.
    for (const std::string& n : XJSkinNames())
        if (!IsSkinRegistered(n)) Registered().push_back(n);
}

void UnregisterXJSkins()
{
    auto& r = Registered();
    // Erase-remove drops every copy of each name.
    for (const std::string& n : XJSkinNames()) r.erase(std::remove(r.begin(), r.end(), n), r.end());
}

bool IsSkinRegistered(const std::string& Name)
{
    const auto& r = Registered();
    return std::find(r.begin(), r.end(), Name) != r.end();
}

bool SelectSkin(QApplication& App, const std::string& Name)
{
    // Fails for an unregistered name or any other name. The application's style is then left
    // unchanged.
    if (!IsSkinRegistered(Name) || Name != TdxSkinXJOffice2010BluePainter::LookAndFeelName().toStdString())
        return false;
    App.setStyle(new TdxSkinXJOffice2010BluePainter);   // the application takes the style
    App.setPalette(XJOffice2010BluePalette());
    return true;
}
