#pragma once

#include "hullkit/kpopupwidget.h"
#include "services/objects/ancestors.h"
#include "web/views/quicktype/cbridgereducememory.h"
#include "web/views/quicktype/ireducememoryimpl.h"
#include "widgets/web/ktilbocommonindependwidget.h"

#include <QLabel>
#include <QPointer>

#include <vector>

/// A command whose drop-down content survives between openings, in containers that move from popup to popup.
/// A container without a popup goes when memory is low; all of them go with the command.
template<typename Command>
class KTilboCommonCommand : public Command, public IReduceMemoryImpl
{
public:
    using Command::Command;

    ~KTilboCommonCommand() override
    {
        for (const auto &container : m_containers)
            delete container;
    }

    void reduceMemory() override
    {
        for (const auto &container : m_containers) {
            if (container && !container->parentWidget())
                delete container;
        }
        std::erase(m_containers, nullptr);
    }

protected:
    /// The container, or null when the parent lies in no popup.
    QWidget *createExtendedWidget(QWidget *parent) override
    {
        auto *popup = nearest<KPopupWidget>(parent);
        KTilboCommonIndependWidget *container = popup ? popupContainer(parent) : nullptr;
        if (!container)
            return nullptr;
        if (!container->isAttached())
            container->attachTo(parent);
        parent->adjustSize();

        QObject::connect(popup, &KPopupWidget::aboutToDestory, container, &KTilboCommonIndependWidget::onPopupQuit,
                         Qt::DirectConnection);
        // A content that sizes itself is of no particular class, so its slot is found by name.
        QWidget *content = container->contentWidget();
        QWidget *sizer = content && content->property("handleUpdateSize").toBool() ? content : container;
        QObject::connect(popup, SIGNAL(updateContentWidgetSize()), sizer, SLOT(onUpdateWidgetSize()),
                         Qt::DirectConnection);
        return container;
    }

    virtual QWidget *createContentWidget(QWidget *parent)
    {
        auto *label = new QLabel(Command::tr("Undefined Widget"), parent);
        label->setProperty("InvalidWidget", true);
        return label;
    }

private:
    KTilboCommonIndependWidget *popupContainer(QWidget *parent)
    {
        std::erase(m_containers, nullptr);
        for (const auto &container : m_containers) {
            if (!container->parentWidget())
                return container;
        }

        auto *container = new KTilboCommonIndependWidget(parent);
        QWidget *content = createContentWidget(container);
        if (!content) {
            container->deleteLater();
            return nullptr;
        }
        container->setContentWidget(content);
        m_containers.emplace_back(container);
        return container;
    }

    std::vector<QPointer<KTilboCommonIndependWidget>> m_containers;
    CBridgeReduceMemory m_reduceMemoryBridge{this};
};
