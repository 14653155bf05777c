'use strict';

(async () => {
    // The add-in puts a query before the route or after it.
    const [route, routeQuery] = location.hash.slice(1).split('?');
    const query = new URLSearchParams(location.search + '&' + (routeQuery || ''));
    const dynamicPage = () => restylePage(query.get('dschart_type') === 'map' ? 'map' : 'dychart');

    const routes = {
        '/window-insert/recent-charts': () => dialogPage('recent'),
        '/window-insert/collect-charts': () => dialogPage('favourites'),
        '/window-insert/member-panel': accountPage,
        '/qel-pocket/beautify': () => quickInsertPage(query.get('tag') || ''),
        '/work-panel-v9': () => restylePage(),
        '/extend/home/recent': () => restylePage(),
        '/extend-beautify/home': () => restylePage('chart'),
        '/extend-beautify/webchart': () => restylePage('webchart'),
        '/extend/feature-advanced': dynamicPage,
        '/extend/advanced': dynamicPage,
        '/ds-common-page': dynamicPage,
        '/ds-quick-help': dynamicPage,
    };
    await (routes[route] || (() => show(document.body, placeholder('error', 'There is no such page.'))))();
    host.tell('scriptReady');
    host.tell('pageInitialed');
})();
