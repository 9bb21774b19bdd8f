#pragma once
// The application's own skin, "XJOffice2010Blue" (group "XJ Skins"): a Qt style over Fusion with a blue
// palette and a style sheet for the window's frames, tabs, menus, tool bars and status bar. Looks of the
// control options are set per widget through its palette, so the style sheet leaves the fields' colours alone.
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
    using QProxyStyle::polish;
};

const std::vector<std::string>& XJSkinNames();
void RegisterXJSkins();
void UnregisterXJSkins();
bool IsSkinRegistered(const std::string& Name);
bool SelectSkin(QApplication& App, const std::string& Name);

QPalette XJOffice2010BluePalette();
QString XJOffice2010BlueStyleSheet();
