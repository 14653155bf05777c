'use strict';

/** The recent or the favourite charts, inside the Insert Chart dialog. */
function dialogPage(position) {
    const SPACE = 12;
    let payment = 0;

    const gallery = new Gallery({
        async apply(item) {
            await store.apply(item, {useDocTheme: (await host.ask('getUseDocTheme')).value});
            host.tell('triggerAction', {action: 'close_dialog'});
        },
        decorate(card, item) {
            card.querySelector('.actions').prepend(
                el('button.preview', {title: 'Preview', onclick: () => preview(item)}, icon('zoom')));
        },
        notify: text => host.tell('showToast', {text}),
    });

    function preview(item) {
        const index = gallery.items.indexOf(item);
        host.tell('showPreview', {
            id: String(item.id),
            url: store.animation(item)?.gif_big_url || item.thumb_big_url,
            tags: item.new_tags,
            chart_name: item.name,
            free: store.isFree(item),
            hasPrev: index > 0,
            hasNext: index < gallery.items.length - 1,
            hasCollect: true,
            isCollected: item.collected,
        });
    }

    /** Handles a button of the preview panel, with the item that lies `step` places from the one it shows. */
    function onPreview(name, step, handler) {
        host.on(name, ({id}) => {
            const index = gallery.items.findIndex(item => String(item.id) === id);
            if (index >= 0 && gallery.items[index + step])
                handler(gallery.items[index + step]);
        });
    }

    // Asked again only when the page has a new width: a hidden page, or one laid out anew at the same width, has
    // nothing new to fit.
    let fittedWidth = 0;
    async function fitItems() {
        const pageWidth = gallery.element.clientWidth;
        if (!pageWidth || pageWidth === fittedWidth)
            return;
        fittedWidth = pageWidth;
        const {width} = await host.ask('calcItemSize', {width: pageWidth, space: SPACE});
        if (width > 0)
            gallery.grid.style.gridTemplateColumns = `repeat(auto-fill, ${width}px)`;
    }

    function refresh() {
        fitItems();
        return gallery.load({position, mb_types: [payment]});
    }

    /** Tells the dialog how long the first list took to show, with the chart data that its previews start from. */
    async function reportLoadTime(started) {
        const track = {from: 'chartwins'};
        await host.send('onJsHandlerCallLivePreviewData', {...track, resType: 'charts', chartType: 'clustered-column'})
            .catch(() => {});
        const first_preview_response_time = String(Math.round(performance.now() - started));
        await host.send('uploadTimeInfo', {...track, first_preview_response_time}).catch(() => {});
        document.body.dataset.loadTimed = 'true';
    }

    onPreview('onPreviewPrev', -1, preview);
    onPreview('onPreviewNext', 1, preview);
    onPreview('onPreviewCollect', 0, item => gallery.toggleCollected(item).then(() => preview(item)));
    onPreview('onWindowInsertPreviewDownload', 0, item => gallery.use(item));
    host.on('notifyDisplay', refresh);
    host.on('onUserInfoChanged', refresh);
    new ResizeObserver(fitItems).observe(gallery.element);

    const filter = chooser('pills', PAYMENT_TYPES, value => {
        payment = value;
        refresh();
    });
    document.body.className = 'dialog';
    show(document.body, el('header', {}, filter), el('main', {}, gallery.element));
    const started = performance.now();
    refresh().then(() => reportLoadTime(started));
}
