// Runs in the page's own world before its first script, and gives it `plotbay`.
function start({origins, appearance}) {
    if (!origins.includes(`${location.protocol}//${location.host}`))
        return;

    const MAX_HELD_CALLS = 500;
    // Ids differ between documents, so that a late answer to the previous one settles nothing here.
    let nextId = crypto.getRandomValues(new Uint32Array(1))[0];
    const resolvers = new Map();
    let heldCalls = [];
    let scriptReady = false;

    const plotbay = {
        ...appearance,
        call(method, call = {}) {
            return new Promise(resolve => {
                const id = nextId++;
                const detail = JSON.stringify({id, method, call: JSON.stringify(call)});
                resolvers.set(id, resolve);
                window.dispatchEvent(new CustomEvent('plotbay-request', {detail}));
                if (method === 'scriptReady' || method === 'pageInitialed') {
                    scriptReady = true;
                    Promise.resolve().then(releaseHeldCalls);
                }
            });
        },
    };
    window.plotbay = plotbay;

    // A call is held while the document is being parsed, and after that for as long as its function is missing
    // and the page has not said that its script is ready.
    function callFunction(call) {
        const callee = window[call.callee];
        if (typeof callee === 'function' && (scriptReady || document.readyState !== 'loading')) {
            try {
                callee.call(window, call.text);
            } catch (error) {
                console.error(error);
            }
        } else if (call.wait && !scriptReady) {
            heldCalls = [...heldCalls, call].slice(-MAX_HELD_CALLS);
        }
    }

    function releaseHeldCalls() {
        heldCalls.splice(0).forEach(callFunction);
    }

    function showAppearance() {
        const root = document.documentElement;
        if (root) {
            root.dataset.skin = plotbay.skin;
            root.dir = plotbay.direction;
        }
        return root !== null;
    }

    window.addEventListener('plotbay-message', ({detail}) => {
        const message = JSON.parse(detail);
        if (message.callee) {
            releaseHeldCalls();
            callFunction(message);
        } else if (message.appearance) {
            Object.assign(plotbay, message.appearance);
            showAppearance();
        } else if (resolvers.has(message.id)) {
            resolvers.get(message.id)(message.result);
            resolvers.delete(message.id);
        }
    });
    window.addEventListener('DOMContentLoaded', releaseHeldCalls);
    window.addEventListener('load', releaseHeldCalls);

    if (!showAppearance())
        new MutationObserver((_, observer) => showAppearance() && observer.disconnect())
            .observe(document, {childList: true});
}
