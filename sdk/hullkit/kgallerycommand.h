#pragma once

#include "hullkit/kcommand.h"

class KGalleryAbstractModel;

/// A command that offers a gallery of choices.
class KGalleryCommand : public KCommand
{
    Q_OBJECT
public:
    using KCommand::KCommand;

    KGalleryAbstractModel *dataSource() const { return m_dataSource; }
    /// The model must live as long as the command.
    void setDataSource(KGalleryAbstractModel *model);

signals:
    /// The data source's indexClicked().
    void sigIndexCliked(int index);
    /// The choices now concern another chart.
    void chartChanged();

protected:
    /// A plain view of the data source, which is fetched first; null without one.
    QWidget *createExtendedWidget(QWidget *parent) override;

private:
    KGalleryAbstractModel *m_dataSource = nullptr;
};
