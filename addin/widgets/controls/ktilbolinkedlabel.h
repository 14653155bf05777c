#pragma once

#include <QLabel>

/// A centred line of rich text with links in the store's colours. The text takes the link style where it says
/// "<style type='text/css'>%1</style>".
class KTilboLinkedLabel : public QLabel
{
public:
    explicit KTilboLinkedLabel(const QString &text, QWidget *parent = nullptr);
};
