#pragma once

#include "support/chartgallery.h"
#include "support/insertchart.h"
#include "support/testhost.h"
#include "support/testserver.h"

#include <QDialog>
#include <QPointer>

using Reply = TestServer::Reply;
using Spot = ChartGallery::Spot;

inline constexpr char floorPath[] = "/deliver/page/v1/floor";
inline constexpr char listPath[] = "/deliver/meta/v2/rec";
inline constexpr char sceneListPath[] = "/deliver/meta/v1/rec";
inline constexpr char downloadPath[] = "/download/v1/resource";

// Of the store's clustered columns.
inline constexpr char firstChart[] = "1001";
inline constexpr char secondChart[] = "1002";
inline constexpr char dynamicChart[] = "1005";
inline constexpr char webChart[] = "1007";
inline constexpr char fussyDynamicChart[] = "1010"; ///< Takes two series at most.
inline constexpr int pageSize = 48;

inline constexpr int patientTimeout = 120000;

/// The host, and the real store behind a server with which the test can interfere.
class GalleryRig
{
public:
    explicit GalleryRig(TestHost::Setup setup = {.user = "ann"});
    /// Lets the test script the server before the host first asks it anything, as its companions do at start.
    GalleryRig(TestHost::Setup setup, const std::function<void(TestServer &)> &beforeStart);

    /// Opens the Insert Chart dialog on clustered columns.
    ChartGallery open();
    /// The same, and waits for the first page of templates.
    ChartGallery openLoaded();
    ChartGallery openScene();
    ChartGallery openMaps();
    /// Opens the custom map's popup from the maps page, which must be showing.
    QWidget *openCustomMap();
    /// "All", "VIP" or "Free".
    void chooseFilter(const QString &text);

    bool isOpen() const { return dialog && dialog->isVisible(); }
    [[nodiscard]] bool waitForClose() const;
    /// The toast with that text; null when none comes.
    QWidget *waitForToast(const QString &text) const;
    [[nodiscard]] bool waitForRequests(const QString &path, int count) const;
    /// Lets released answers arrive, for a test that expects nothing to come of them.
    void settle() const;

    standin::Document &document() { return host.document(); }
    int chartCount();
    /// The id of the template in the selected chart's tag.
    QString selectedChartTag();
    /// The values of a field in those click events that have it.
    QStringList clickValues(const QString &field) const;

    TestServer server;
    TestHost host;
    QPointer<QDialog> dialog;
};
