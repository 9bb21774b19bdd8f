#pragma once
// The small modeless wait form: a tool window without border icons, client area 339 x 84, its caption in
// the title and one centred message in Verdana 12 points bold. It stands centred over the active window
// (the screen when there is none).
#include <QWidget>

#include <string>

class QLabel;

class TQtWaitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int FormWidth = 339;
    static constexpr int FormHeight = 84;

    explicit TQtWaitForm(QWidget* parent = nullptr);
    ~TQtWaitForm() override;

    void Display(const std::string& caption, const std::string& message);
    void SetMessage(const std::string& message);
    QString Message() const;

private:
    QLabel* FLabel;
};
