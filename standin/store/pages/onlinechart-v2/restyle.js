'use strict';

/** The colour themes, tried on the selected chart while the pointer rests on one. */
async function showThemes(parent) {
    const themeButton = ({name, colors}) => {
        const swatches = colors.slice(4, 10).map(color => Object.assign(el('span'), {style: 'background:' + color}));
        const button = el('button.theme', {}, el('div.swatches', {}, ...swatches), el('span', {dir: 'auto'}, name));
        button.onclick = async () => {
            if ((await host.ask('insertOnlineChartTheme', {colors})).status !== 'ok')
                toast('The colours could not be applied.');
        };
        previewOnHover(button, 'showPreviewTheme', {colors});
        return button;
    };

    show(parent, placeholder('loading', 'Loading…'));
    try {
        const {items} = await store.list({position: 'themes'});
        show(parent, items.length ? el('div.grid', {}, ...items.map(themeButton)) : placeholder('empty', 'No colours here.'));
    } catch (error) {
        show(parent, placeholder('error', error.message, 'Retry', () => showThemes(parent)));
    }
}

/**
 * Other looks for the selected chart, in the task pane and the quick-help bars. `kind` is that of the templates;
 * without it the selected chart decides between ordinary and web charts.
 */
function restylePage(kind) {
    const themes = el('div.gallery');
    const main = el('main');
    let tab = 'styles';
    let payment = 0;
    let useDocTheme = false;
    let shownKind = kind;
    let lastQuery;
    let refreshCount = 0;

    const gallery = new Gallery({
        apply: item => store.apply(item, {useDocTheme, restyle: item.kind === shownKind}),
        decorate(card, item) {
            Gallery.addHoverPreview(card, item);
            if (shownKind !== 'chart' || item.kind !== 'chart')
                return;
            const onclick = () => gallery.perform(item, () => store.applyToAll(item, useDocTheme));
            card.querySelector('.actions').prepend(el('button.all', {onclick}, 'Apply to all'));
        },
    });

    /** The styles for the selected chart. An ordinary one goes along, sealed, so that the pictures show its data. */
    async function styleQuery() {
        const info = await host.ask('getChartInfo');
        // The add-in says nothing when the same chart is selected again, so its styles stay meanwhile.
        if (!info.chartName && lastQuery)
            return lastQuery;
        shownKind = kind || (info.chartName === 'webchart' ? 'webchart' : 'chart');
        const query = {position: 'styles', kind: shownKind};
        if (shownKind !== 'chart')
            return query;
        const chart = await host.ask('onJsHandlerCallLivePreviewData', {resType: 'charts', chartType: info.chartNameSub});
        return {...query, category: info.chartNameSub, chart: chart?.encrypted_slide ? chart : undefined};
    }

    async function refresh() {
        const count = ++refreshCount;
        const query = lastQuery = await styleQuery();
        setBatchEnabled(await host.ask('getBatchApplyEnable'));
        if (count === refreshCount && tab !== 'colours')
            gallery.load({...(tab === 'styles' ? query : {position: tab}), mb_types: [payment]});
    }

    function setBatchEnabled({enable}) {
        document.body.classList.toggle('no-batch', !enable);
    }

    function chooseTab(value) {
        tab = value;
        options.hidden = tab === 'colours';
        show(main, tab === 'colours' ? themes : gallery.element);
        if (tab === 'colours')
            showThemes(themes);
        else
            refresh();
    }

    for (const name of ['notifyChartUpdate', 'onChartTypeChanged', 'notifyShowEvent', 'notifyDisplay', 'onUserInfoChanged'])
        host.on(name, refresh);
    host.on('notifyBatchApplyEnable', setBatchEnabled);
    host.on('notifyHideEvent', () => host.tell('hidePreview'));

    const isServiceChart = kind === 'dychart' || kind === 'map';
    const tabs = {Styles: 'styles', ...(isServiceChart ? {} : {Colours: 'colours'}), Recent: 'recent', Favourites: 'favourites'};
    const filter = chooser('pills', PAYMENT_TYPES, value => {
        payment = value;
        refresh();
    });
    const options = el('header', {}, filter, !isServiceChart && checkBox('Document theme', value => useDocTheme = value));
    show(document.body, chooser('tabs', tabs, chooseTab), options, main);
    chooseTab(tab);
}
