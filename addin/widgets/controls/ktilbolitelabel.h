#pragma once

#include <QLabel>

/// Centred text in the colour of a palette token.
class KTilboLiteLabel : public QLabel
{
public:
    explicit KTilboLiteLabel(QWidget *parent = nullptr);
    /// The size is in dp.
    KTilboLiteLabel(const QString &text, const QString &colorName, int pixelSize, QWidget *parent = nullptr);

    /// The size is in pixels, and is not scaled.
    void setFontPixelSize(int pixels);
    void setTextColor(const QString &themeColorName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_colorName;
};
