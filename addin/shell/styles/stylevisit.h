#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

/// The ids under which telemetry follows one showing of a style gallery. The gallery's widget carries them.
struct StyleVisit
{
    static constexpr char EntryIdProperty[] = "entry_id";
    static constexpr char TrackIdProperty[] = "track_id";

    /// Empty ids for a widget that is gone.
    static StyleVisit of(const QObject *widget)
    {
        if (!widget)
            return {};
        return {widget->property(EntryIdProperty).toString(), widget->property(TrackIdProperty).toString()};
    }

    QString entryId;
    QString trackId;
};
