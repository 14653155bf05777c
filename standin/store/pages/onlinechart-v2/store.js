'use strict';
// The template service, and putting its templates into the document. Both go through the add-in.

const store = {
    timeout: 10000,
    address: '',

    async request(method, url, data) {
        const header = {'Content-Type': 'application/json', Cookie: await host.ask('getUserInfoCookie')};
        // A request that the add-in cannot hand on is never answered.
        const silence = new Promise(resolve => setTimeout(resolve, store.timeout * 1.5, {}));
        const answer = await Promise.race([host.askLater(method, {url, data, header, timeout: store.timeout}), silence]);
        const reply = answer.result === 'ok' && await Promise.resolve(answer.data).then(JSON.parse).catch(() => null);
        if (!reply)
            throw new Error('The store cannot be reached.');
        if (reply.result !== 'ok')
            throw new Error(reply.msg);
        return reply.data;
    },

    async list(query) {
        const data = await store.request('proxyRequestRecommend', '', {mb_app: 'chart', ...query});
        store.address = data.service_url || store.address;
        return data;
    },

    async setCollected(item, collected) {
        await store.request('httpPostJson', store.address + '/user/collect/v2/chart',
                            {moban_id: item.id, cancel: !collected});
        item.collected = collected;
    },

    noteUse(item) {
        return store.request('httpPostJson', store.address + '/user/lateuse/v2/chart', {type: 2, moban_id: item.id})
            .catch(() => {});
    },

    animation: item => item.dy_chart_data || item.web_chart_data,
    isFree: item => item.moban_type !== 3,

    downloadArguments(item, useDocTheme) {
        const {url, md5, size} = item.download;
        return {id: String(item.id), url, md5, file_size: size, resType: item.chart_type, isThemeOverride: !useDocTheme};
    },

    /** Inserts the template, or with `restyle` gives it to the selected chart. */
    async apply(item, {useDocTheme = false, restyle = false} = {}) {
        if (item.download.third_id)
            await store.applyDynamic(item);
        else
            await store.applyFile(item, useDocTheme, restyle);
        await store.noteUse(item);
    },

    async applyFile(item, useDocTheme, restyle) {
        const data = store.downloadArguments(item, useDocTheme);
        // For a web chart the add-in reads the flag the other way round.
        const answer = await (item.kind === 'webchart'
            ? host.askLater('insertWebChart', {...data, isThemeOverride: useDocTheme, isNewInsert: !restyle})
            : host.askLater('insertOnlineChart', data));
        if (answer.status !== 'ok')
            throw new Error('url' in answer ? 'The download failed.' : 'The template could not be applied.');
    },

    async applyDynamic(item) {
        const rule = item.dy_chart_data.rule_list;
        if (rule && !await host.ask('isDsDataFitRule', {rule_new: rule}))
            throw new Error('The selected data does not suit this chart.');
        await host.send('orvInsertChart', {
            id: item.id,
            dschart_id: item.download.third_id,
            dschart_type: item.kind === 'map' ? 'map' : '',
            from: 'store_page',
        });
    },

    /** Starts restyling every chart of the selected one's type. The add-in shows the progress and the outcome. */
    async applyToAll(item, useDocTheme) {
        if (!(await host.ask('getChartInfo')).chartName)
            throw new Error('Select a chart first.');
        host.on('onBatchDownloadFailed', () => toast('The download failed.'));
        await host.send('applyOnlineChartBatch', {...store.downloadArguments(item, useDocTheme), all: true},
                        'onBatchDownloadFailed');
        store.noteUse(item);
    },
};
