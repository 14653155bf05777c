'use strict';

/** The panel under the avatar. It only opens for a signed-in user, and has none of the chart calls. */
async function accountPage() {
    const shortcut = (action, picture, title, text) =>
        el('button.shortcut', {value: action, onclick: () => leave('triggerAction', {action})}, icon(picture),
           el('b', {}, title), el('span', {}, text));

    async function leave(method, data) {
        await host.send(method, data);
        host.tell('closeWindow');
    }

    const {enable_recent} = await host.ask('getFeatureConfig');
    document.body.className = 'account';
    show(document.body,
         el('header', {}, el('div.portrait', {}, icon('user')), el('h1', {}, 'My account'),
            el('button.plain.sign-out', {onclick: () => leave('common.account.logout')}, 'Sign out')),
         el('div.shortcuts', {}, enable_recent && shortcut('goto_recent', 'clock', 'Recent', 'Charts that you have used'),
            shortcut('goto_collection', 'star', 'Favourites', 'Templates that you have starred')));
}
