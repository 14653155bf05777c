'use strict';

/** The drop-down of a quick insert button: the built-in styles of one main category, then its templates. */
function quickInsertPage(firstCategory) {
    const BUILT_IN_STYLES = [201, 202, 205];
    const presets = el('div.grid.presets');
    const main = el('main');
    let category;

    const gallery = new Gallery({
        async apply(item) {
            await store.apply(item);
            host.tell('closeWindow');
        },
    });

    async function makePreset(charttype, chartstyle) {
        const style = {charttype, chartstyle};
        const {image} = await host.ask('generateChartImage', {...style, width: 258, height: 144}).catch(() => ({}));
        if (!image)
            return null;
        const onclick = async () => {
            const answer = await host.ask('insertChart', style).catch(() => null);
            if (answer?.status === 'ok')
                host.tell('closeWindow');
            else if (answer)
                toast('The chart could not be inserted.');
        };
        const button = el('button.use', {onclick}, el('div.picture', {}, el('img', {src: 'data:image/png;base64,' + image})));
        previewOnHover(button, 'showPreview', {resType: charttype, chartstyle, category_names: 'Built-in style'});
        return el('div.preset', {}, button);
    }

    async function showCategory(key) {
        category = key.toLowerCase() || 'column';
        const asked = category;
        main.scrollTop = 0;
        gallery.load({position: 'quick', category});
        const buttons = await Promise.all(BUILT_IN_STYLES.map(style => makePreset(asked, style)));
        if (asked !== category)
            return;
        show(presets, ...buttons);
        // A change of type has put the waiting widget in front again.
        host.tell('pageInitialed');
    }

    function openDialog() {
        // A closed drop-down no longer belongs to a window, and so could not open that window's dialog.
        host.tell('openChartTypeDialog', {from: 'insert_icondrop_more', charttype: category});
        host.tell('closeWindow');
    }

    host.on('onOrvPushUIEvent', ({param}) => showCategory(param.charttype));
    host.on('notifyHide', () => host.tell('hidePreview'));

    show(main, el('h2', {}, 'Built-in'), presets, el('h2', {}, 'From the store'), gallery.element);
    show(document.body, main, el('footer', {}, el('button.link.more', {onclick: openDialog}, 'More charts…')));
    showCategory(firstCategory);
}
