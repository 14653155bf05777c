#include "hullkit/kxtasktabbar.h"

#include "dizaver/klitebutton.h"
#include "dizaver/klitestyle.h"

#include <QBoxLayout>

KxTaskTabbar::KxTaskTabbar(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(KLiteStyle::dpiScaledMargins(4, 6, 4, 6));
    layout->setSpacing(dp(4));
    layout->setAlignment(Qt::AlignTop);
}

QAbstractButton *KxTaskTabbar::addTab(const QString &id, const QIcon &icon, const QString &title)
{
    auto *tab = new KLiteButton(this, KLiteButton::SizeType::Large);
    tab->setObjectName(id);
    tab->setIcon(icon);
    tab->setToolTip(title);
    tab->setCheckable(true);
    layout()->addWidget(tab);
    return tab;
}

#include "hullkit/moc_kxtasktabbar.cpp"
