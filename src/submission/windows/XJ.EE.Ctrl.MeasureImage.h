#pragma once
// A 16 × 16 image telling whether a measure will be generated. The three pictures ("MEASURE_DISABLED",
// "MEASURE_POSSIBLE", "MEASURE_GENERATED") are drawn here: a grey, an amber and a green mark.
#include <QLabel>

#include "XJ.EE.Ctrl.Looks.h"

class TXJMeasureImage : public QLabel, public IXJBoundWidget, public TXJOptionControl {
    Q_OBJECT
public:
    explicit TXJMeasureImage(QWidget* Parent = nullptr);
    IXJControlOptions& OptionsCore() override { return *this; }

    TXJMeasureState State() const { return FState; }
    void SetState(TXJMeasureState Value);
    TXJMeasureInfo& MeasureInfo() { return FMeasureInfo; }
    void SetMeasureInfo(const TXJMeasureInfo& Value) { FMeasureInfo.Assign(Value); }
    // The name of the picture shown ("" before any).
    const QString& PictureName() const { return FPictureName; }
    // Whether the image is to be shown (its own visibility, whatever its parent's).
    bool ShownByOption() const { return FShown; }

    void UpdateVisual() override;

protected:
    bool RefreshOnSameOptions() const override { return true; }

private:
    TXJMeasureState FState = msWontGenerated;
    TXJMeasureInfo FMeasureInfo;
    QString FPictureName;
    bool FShown = true;
};

// The picture of a name, drawn once per call (16 × 16); a null pixmap for an unknown name.
QPixmap MeasurePicture(const QString& Name);
