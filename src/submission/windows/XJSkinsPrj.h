#pragma once
// The application's own skin, "XJOffice2010Blue" (group "XJ Skins"): a Qt style over Fusion with a blue
// palette, drawing the window's tab frames and tabs, group frames, menu and tool bars and the status bar in
// the skin's colours. No style sheet: one set on the application makes every widget's creation and layout
// go through the style-sheet engine, a large part of the program's start. Looks of the control options are
// set per widget through its palette, so the skin leaves the fields' colours alone.
//
// RegisterXJSkins makes the skin known by name (start-up), UnregisterXJSkins forgets it (shut-down);
// SelectSkin applies a registered skin to the application, and leaves the default look for an unknown name.
#include <string>
#include <vector>

#include <QPalette>
#include <QProxyStyle>
#include <QString>

class QApplication;

class TdxSkinXJOffice2010BluePainter : public QProxyStyle {
    Q_OBJECT
public:
    TdxSkinXJOffice2010BluePainter();
    static QString LookAndFeelName() { return QStringLiteral("XJOffice2010Blue"); }
    static QString GroupName() { return QStringLiteral("XJ Skins"); }
    QPalette standardPalette() const override;
    void polish(QPalette& Palette) override;
    void polish(QWidget* Widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget = nullptr) const override;
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget = nullptr) const override;
    int styleHint(StyleHint Hint, const QStyleOption* Option = nullptr, const QWidget* Widget = nullptr,
                  QStyleHintReturn* Return = nullptr) const override;
    // A group's title sits on its frame's top line, in the skin's blue.
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                            const QWidget* Widget = nullptr) const override;
    QRect subControlRect(ComplexControl Control, const QStyleOptionComplex* Option, SubControl Sub,
                         const QWidget* Widget = nullptr) const override;
};

const std::vector<std::string>& XJSkinNames();
void RegisterXJSkins();
void UnregisterXJSkins();
bool IsSkinRegistered(const std::string& Name);
bool SelectSkin(QApplication& App, const std::string& Name);

QPalette XJOffice2010BluePalette();
