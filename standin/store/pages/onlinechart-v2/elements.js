'use strict';
// Building blocks. Texts only ever become text nodes, so nothing from the service is read as markup.

/** An element, from "tag.class.class", its properties and its children. Children that are false or null are left out. */
function el(selector, properties = {}, ...children) {
    const [tag, ...classes] = selector.split('.');
    const element = Object.assign(document.createElement(tag), properties);
    element.classList.add(...classes);
    element.append(...children.filter(Boolean));
    return element;
}

const ICONS = {
    star: 'M8 2l1.8 3.8 4.2.6-3 2.9.7 4.1L8 11.5l-3.7 1.9.7-4.1-3-2.9 4.2-.6z',
    zoom: 'M7 2.5a4.5 4.5 0 100 9 4.5 4.5 0 000-9zM10.4 10.4L14 14',
    clock: 'M8 2a6 6 0 100 12A6 6 0 008 2zM8 5v3.2l2.2 1.3',
    user: 'M8 2.5a2.7 2.7 0 100 5.4 2.7 2.7 0 000-5.4zM2.8 13.5c.8-4.3 9.6-4.3 10.4 0',
    chart: 'M2.5 13.5h11M4.5 11V8M8 11V3M11.5 11V6',
    warning: 'M8 2a6 6 0 100 12A6 6 0 008 2zM8 5v3.5M8 11v.1',
};

function icon(name) {
    const namespace = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(namespace, 'svg');
    svg.setAttribute('viewBox', '0 0 16 16');
    svg.appendChild(document.createElementNS(namespace, 'path')).setAttribute('d', ICONS[name]);
    return svg;
}

function show(parent, ...children) {
    parent.textContent = '';
    parent.append(...children.filter(Boolean));
}

/** A row of buttons of which one is chosen, at first the first. `choices` maps texts to values. */
function chooser(className, choices, onChoose) {
    const row = el('div.' + className);
    for (const [text, value] of Object.entries(choices)) {
        const button = el('button', {value}, text);
        button.onclick = () => {
            for (const other of row.children)
                other.classList.toggle('chosen', other === button);
            onChoose(value);
        };
        row.append(button);
    }
    row.firstChild.classList.add('chosen');
    return row;
}

function checkBox(text, onChange) {
    return el('label.check', {}, el('input', {type: 'checkbox', onchange: event => onChange(event.target.checked)}), text);
}

/** What stands in the place of a list: `kind` is loading, empty, error or signed-out. */
function placeholder(kind, text, actionText, onclick) {
    const picture = {empty: 'chart', error: 'warning', 'signed-out': 'user'}[kind];
    return el('div.placeholder.' + kind, {}, picture ? icon(picture) : el('div.spinner'), el('p', {}, text),
              actionText && el('button.primary', {onclick}, actionText));
}

function toast(text) {
    const note = document.body.appendChild(el('div.toast', {dir: 'auto'}, text));
    setTimeout(() => note.remove(), 2500);
}
