'use strict';

const PAGE_SIZE = 24;
const PAYMENT_TYPES = {All: 0, VIP: 3, Free: 1};
const KIND_NAMES = {dychart: 'Dynamic', webchart: 'Web', map: 'Map'};
const EMPTY_TEXTS = {recent: 'Charts that you use will appear here.', favourites: 'Star a template to keep it here.'};

/**
 * A grid of templates that loads more as it scrolls. Its page supplies `apply(item)`, and may supply
 * `decorate(card, item)` and `notify(text)`.
 */
class Gallery {
    constructor(page) {
        this.page = {decorate: Gallery.addHoverPreview, notify: toast, ...page};
        this.element = el('div.gallery', {}, placeholder('loading', 'Loading…'));
        this.grid = el('div.grid');
        this.footer = el('div.footer');
        this.items = [];
        this.cards = new Map();
        this.generation = 0;
        this.hasMore = false;

        this.watcher = new IntersectionObserver(entries => {
            if (this.hasMore && entries.some(entry => entry.isIntersecting))
                this.loadMore();
        });
        host.on('onDownloadProgress', ({result}) => {
            this.cards.get(Number(result.id))?.style.setProperty('--progress', result.progress + '%');
        });
    }

    static addHoverPreview(card, item) {
        const animation = store.animation(item);
        previewOnHover(card, 'showPreview', {
            id: String(item.id),
            chartType: animation ? 2 : 1,
            url: item.thumb_big_url,
            gif_big_url: animation?.gif_big_url,
            category_names: item.name,
            chart_name: item.name,
        });
    }

    /** Shows what the query lists. The same list again keeps its place, and stays in view until the answer is there. */
    async load(query) {
        const generation = ++this.generation;
        const listOf = other => JSON.stringify({...other, chart: undefined});
        const kept = this.grid.isConnected && listOf(query) === listOf(this.query) ? this.items.length : 0;
        this.query = query;
        this.hasMore = false;
        if (!kept)
            show(this.element, placeholder('loading', 'Loading…'));

        let data;
        let obstacle;
        try {
            if (query.position in EMPTY_TEXTS && !await host.isSignedIn())
                obstacle = placeholder('signed-out', 'Sign in to see your charts.', 'Sign in', host.ensureSignedIn);
            else
                data = await store.list({...query, offset: 0, limit: Math.max(kept, PAGE_SIZE)});
        } catch (error) {
            obstacle = placeholder('error', error.message, 'Retry', () => this.load(query));
        }
        if (generation !== this.generation)
            return;

        this.items = [];
        this.cards.clear();
        show(this.grid);
        if (obstacle || !data.items.length)
            return show(this.element, obstacle || placeholder('empty', EMPTY_TEXTS[query.position] || 'No templates here.'));
        if (!kept)
            show(this.element, this.grid, this.footer);
        this.append(data);
    }

    async loadMore() {
        const generation = this.generation;
        this.hasMore = false;
        show(this.footer, 'Loading…');
        const data = await store.list({...this.query, offset: this.items.length, limit: PAGE_SIZE}).catch(() => null);
        if (generation !== this.generation)
            return;
        if (data)
            this.append(data);
        else
            show(this.footer, el('button.link', {onclick: () => this.loadMore()}, 'Loading failed. Retry'));
    }

    append({items, total}) {
        this.items.push(...items);
        this.grid.append(...items.map(item => this.makeCard(item)));
        this.hasMore = items.length > 0 && this.items.length < total;
        show(this.footer);
        // Observing afresh reports a footer that is still in view.
        this.watcher.disconnect();
        this.watcher.observe(this.footer);
    }

    makeCard(item) {
        const picture = el('img', {src: item.chart_data?.svg_url || item.thumb_medium_url, alt: '', draggable: false});
        const card = el('div.card', {},
                        el('button.use', {onclick: () => this.use(item)}, el('div.picture', {}, picture),
                           el('div.caption', {}, el('span.name', {dir: 'auto'}, item.name),
                              KIND_NAMES[item.kind] && el('span.badge', {}, KIND_NAMES[item.kind]),
                              !store.isFree(item) && el('span.badge.vip', {}, 'VIP'))),
                        el('div.actions', {},
                           el('button.star', {title: 'Favourite', onclick: () => this.toggleCollected(item)}, icon('star'))));
        card.dataset.id = item.id;
        card.classList.toggle('collected', item.collected);
        this.cards.set(item.id, card);
        this.page.decorate(card, item);
        return card;
    }

    /** Runs an action for a signed-in user, with the card marked as busy, and tells what goes wrong. */
    async perform(item, action) {
        const card = this.cards.get(item.id);
        if (!card || card.classList.contains('busy'))
            return;
        card.style.removeProperty('--progress');
        card.classList.add('busy');
        try {
            if (await host.ensureSignedIn())
                await action();
        } catch (error) {
            if (!error.told)
                this.page.notify(error.message);
        }
        card.classList.remove('busy');
    }

    use(item) {
        return this.perform(item, () => this.page.apply(item));
    }

    toggleCollected(item) {
        return this.perform(item, async () => {
            await store.setCollected(item, !item.collected);
            this.cards.get(item.id)?.classList.toggle('collected', item.collected);
        });
    }
}
