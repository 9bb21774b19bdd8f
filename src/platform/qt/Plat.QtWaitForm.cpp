#include "Plat.QtWaitForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}   // namespace

TQtWaitForm::TQtWaitForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FLabel(new QLabel(this))
{
    setObjectName("waitForm");
    setFixedSize(FormWidth, FormHeight);
    setFont(QFont("Tahoma"));
    FLabel->setObjectName("waitMessage");
    // Centred in the form; a little taller than the text so that large fonts are not cut.
    FLabel->setGeometry((FormWidth - 307) / 2, 20, 307, 30);
    QFont f("Verdana", 12);
    f.setBold(true);
    FLabel->setFont(f);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setTextFormat(Qt::PlainText);
}

TQtWaitForm::~TQtWaitForm() = default;

void TQtWaitForm::Display(const std::string& caption, const std::string& message)
{
    setWindowTitle(Q(caption));
    SetMessage(message);
    QRect over;
    if (QWidget* w = QApplication::activeWindow(); w && w != this)
        over = w->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        over = s->availableGeometry();
    if (over.isValid()) move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
    show();
    raise();
    // Paint it now: the work that follows keeps the event loop busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtWaitForm::SetMessage(const std::string& message) { FLabel->setText(Q(message)); }

QString TQtWaitForm::Message() const { return FLabel->text(); }
