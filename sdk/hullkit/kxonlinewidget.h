#pragma once

#include <QWidget>

/// The place inside a drop-down that an add-in fills with online content.
/// Whatever widget becomes its child is laid out to fill it.
class KxOnlineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KxOnlineWidget(QWidget *parent = nullptr);

    /// When the user asked for the drop-down, in milliseconds since the epoch.
    quint64 getConstructorTimeStamp() const { return m_constructedAt; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    QWidget *content() const;

    const quint64 m_constructedAt;
};
