'use strict';
// Composes a tile map of the user's own areas, and hands it to the add-in as a chart.

(() => {
    const INKS = {Blue: '#2f6fed', Green: '#0f8b74', Orange: '#e4572e', Violet: '#7c4dea', Slate: '#3e4c63'};
    const MAX_AREAS = 200;
    let ink = INKS.Blue;

    const title = el('input', {value: 'Sales by Area', dir: 'auto'});
    const lines = el('textarea', {value: 'North, 82\nHarbour, 64\nEast, 35\nWest, 48\nCentre, 96\nSouth, 21', dir: 'auto'});
    const tiles = el('div.tiles');
    const hint = el('p.hint');
    const create = el('button.primary.create', {}, 'Create map');

    /** The areas that were typed, or null when a line is not a name and a number. */
    function readAreas() {
        const matches = lines.value.split('\n').filter(line => line.trim())
            .map(line => line.match(/^\s*(\S.*?)\s*[,\t]\s*(-?\d+(?:\.\d+)?)\s*$/));
        if (!matches.length || matches.length > MAX_AREAS || !matches.every(Boolean))
            return null;
        return matches.map(([, name, value]) => ({name, value: Number(value)}));
    }

    function update() {
        const areas = readAreas();
        create.disabled = !areas;
        hint.textContent = areas ? 'One area a line.' : `Write up to ${MAX_AREAS} lines like "North, 82".`;
        if (!areas)
            return;
        const largest = Math.max(...areas.map(area => Math.abs(area.value))) || 1;
        tiles.style.gridTemplateColumns = `repeat(${Math.ceil(Math.sqrt(areas.length * 1.5))}, 1fr)`;
        show(tiles, ...areas.map(({name, value}) => {
            const strength = 0.15 + 0.85 * Math.abs(value) / largest;
            const style = `background: ${ink}${Math.round(strength * 255).toString(16)}; color: ${strength > 0.6 ? '#fff' : '#22262e'}`;
            return el('div', {style}, name);
        }));
    }

    create.onclick = () => {
        const areas = readAreas();
        const chart = {
            kind: 'map',
            type: 'clustered-column',
            title: title.value,
            region: 'custom',
            data: {categories: areas.map(area => area.name), series: [{name: 'Value', values: areas.map(area => area.value)}]},
            look: {
                palette: [ink], background: '#ffffff', text: '#3d4451', font: '', legend: 'none',
                gradient: false, grid: true, valueAxis: true, labels: false, barWidth: 62, lineWidth: 2,
            },
        };
        // The add-in reads the parameters of this call as an object, not as an array.
        plotbay.call('orvNewMap', {params: {chart}});
    };
    lines.oninput = update;

    const inks = chooser('inks', INKS, value => {
        ink = value;
        update();
    });
    for (const button of inks.children)
        Object.assign(button, {title: button.textContent, style: 'background:' + button.value});

    show(document.body,
         el('div.form', {}, el('h1', {}, 'Custom map'), el('label.row', {}, el('span', {}, 'Title'), title),
            el('div.row', {}, el('span', {}, 'Colour'), inks), el('div.editor', {}, lines, tiles),
            el('div.row', {}, hint, el('button.plain.cancel', {onclick: () => host.tell('orvCancelNewMap')}, 'Cancel'), create)));
    update();
    host.tell('scriptReady');
    host.tell('pageInitialed');
})();
