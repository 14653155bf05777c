#pragma once

#include "support/galleryrig.h"

#include <memory>

/// A way in which a user brings one of the store's templates into the document.
class Road
{
public:
    enum Kind {
        Dialog, ///< Inserts from the gallery of the Insert Chart dialog.
        Style,  ///< Restyles the selected chart from the ribbon's drop-down.
        Page,   ///< Inserts from the web page of a quick insert button.
        Batch,  ///< Restyles all charts of a type from the web page of the quick-help bar.
    };

    static std::unique_ptr<Road> create(Kind kind, GalleryRig &rig);
    virtual ~Road() = default;

    /// The request that lists the templates.
    virtual QString listRequest() const = 0;

    virtual void open() = 0;
    /// Waits for the templates and clicks one. A modal box may keep it from returning.
    virtual void choose() = 0;
    /// Has the dialog or the drop-down, and any page in it, go away. Returns at once.
    virtual void close() = 0;
    virtual bool isGone() const = 0;
    /// Waits until the user has been shown the text, which may be over by now.
    virtual testing::AssertionResult waitForText(const QString &text) = 0;
};
