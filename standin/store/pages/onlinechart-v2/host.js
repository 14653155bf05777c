'use strict';
// The page calls, as promises that reject when the add-in refuses.

const host = {
    callbackCount: 0,
    /** Calls not yet answered and handlers not yet done, so that an onlooker can tell when the page has settled. */
    pending: 0,

    /** The call's whole result object. */
    async send(method, data = {}, callback = '') {
        host.pending++;
        const answer = await plotbay.call(method, {callback, params: [data]}).finally(() => host.pending--);
        if (answer.callstatus === 'error')
            throw new Error(answer.errormsg);
        // The add-in has already told the user that the selected cells make no chart.
        if (answer.msg)
            throw Object.assign(new Error(answer.msg), {told: true});
        return answer;
    },

    /** For a call that answers at once. */
    async ask(method, data) {
        return (await host.send(method, data)).result;
    },

    /** For a call that answers later. */
    askLater(method, data) {
        const callback = 'onAnswer' + ++host.callbackCount;
        host.pending++;
        return new Promise((resolve, reject) => {
            host.on(callback, answer => resolve(answer.result));
            host.send(method, data, callback).catch(reject);
        }).finally(() => {
            host.pending--;
            delete window[callback];
        });
    },

    /** For a call that may be refused without harm, such as a preview while another window is active. */
    tell(method, data) {
        host.send(method, data).catch(() => {});
    },

    /** Defines a function for the add-in to call. */
    on(name, handler) {
        window[name] = text => {
            host.pending++;
            let outcome;
            try {
                outcome = handler(text ? JSON.parse(text) : {});
            } finally {
                Promise.resolve(outcome).catch(() => {}).then(() => host.pending--);
            }
            return outcome;
        };
    },

    async isSignedIn() {
        return (await host.send('isUserLogin')).login === '1';
    },

    /** Starts the sign-in when nobody is signed in, and then answers false. */
    async ensureSignedIn() {
        if (await host.isSignedIn())
            return true;
        host.tell('login', {loginSrc: 'plotbay', from: 'store_page'});
        return false;
    },
};

/** Asks for a preview once the pointer has rested on the element, and takes it away when it leaves or clicks. */
function previewOnHover(element, method, data) {
    let timer;
    const end = () => {
        clearTimeout(timer);
        host.tell('hidePreview');
    };
    element.addEventListener('mouseenter', () => timer = setTimeout(() => host.tell(method, data), 300));
    element.addEventListener('mouseleave', end);
    element.addEventListener('mousedown', end);
}
