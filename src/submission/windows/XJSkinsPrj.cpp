#include "XJSkinsPrj.h"

#include <algorithm>

#include <QApplication>
#include <QStyleFactory>

namespace {

std::vector<std::string>& Registered()
{
    static std::vector<std::string> names;
    return names;
}

}   // namespace

QPalette XJOffice2010BluePalette()
{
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

QString XJOffice2010BlueStyleSheet()
{
    return QStringLiteral(
        "QMainWindow, QDialog { background: #CFDDEE; }"
        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E3EDF8, stop:1 #CFDDEE); }"
        "QMenuBar::item:selected, QMenu::item:selected { background: #FFD86B; color: black; }"
        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E8F0FA, stop:1 #C9D9ED);"
        " border-bottom: 1px solid #8DB2E3; }"
        "QTabWidget::pane { border: 1px solid #8DB2E3; background: #EEF3FA; }"
        "QTabBar::tab { background: #DBE6F4; border: 1px solid #8DB2E3; padding: 4px 10px; }"
        "QTabBar::tab:selected { background: #FFFFFF; }"
        "QStatusBar { background: #C9D9ED; color: #1E395B; }"
        "QGroupBox { border: 1px solid #8DB2E3; border-radius: 3px; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; color: #15428B; }");
}

TdxSkinXJOffice2010BluePainter::TdxSkinXJOffice2010BluePainter()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(LookAndFeelName());
}

QPalette TdxSkinXJOffice2010BluePainter::standardPalette() const { return XJOffice2010BluePalette(); }

void TdxSkinXJOffice2010BluePainter::polish(QPalette& Palette) { Palette = XJOffice2010BluePalette(); }

const std::vector<std::string>& XJSkinNames()
{
    static const std::vector<std::string> names{TdxSkinXJOffice2010BluePainter::LookAndFeelName().toStdString()};
    return names;
}

void RegisterXJSkins()
{
    for (const std::string& n : XJSkinNames())
        if (!IsSkinRegistered(n)) Registered().push_back(n);
}

void UnregisterXJSkins()
{
    auto& r = Registered();
    for (const std::string& n : XJSkinNames()) r.erase(std::remove(r.begin(), r.end(), n), r.end());
}

bool IsSkinRegistered(const std::string& Name)
{
    const auto& r = Registered();
    return std::find(r.begin(), r.end(), Name) != r.end();
}

bool SelectSkin(QApplication& App, const std::string& Name)
{
    if (!IsSkinRegistered(Name) || Name != TdxSkinXJOffice2010BluePainter::LookAndFeelName().toStdString())
        return false;
    App.setStyle(new TdxSkinXJOffice2010BluePainter);   // the application takes the style
    App.setPalette(XJOffice2010BluePalette());
    App.setStyleSheet(XJOffice2010BlueStyleSheet());
    return true;
}
