// Runs after qwebchannel.js and before the page's first script, and gives the page `plotbay`.

// Opens the web channel, and answers the function that sends a request over it.
function connectToHost(transport, onMessage) {
    const documentId = crypto.getRandomValues(new Uint32Array(2)).join('-');
    const earlyRequests = [];
    let host = null;

    function send(request) {
        if (host)
            host.request = request;
        else
            earlyRequests.push(request);
    }

    new QWebChannel(transport, channel => {
        // A host that hears "idle" looks for changed properties every 50 ms from then on, and ours never change.
        const exec = channel.exec;
        channel.exec = (message, callback) => message.type === QWebChannelMessageTypes.idle || exec(message, callback);

        host = channel.objects.host;
        host.message.connect(onMessage);
        host.attach(documentId);
        earlyRequests.splice(0).forEach(send);
        window.addEventListener('pagehide', () => host.detach(documentId));
    });
    return send;
}

function start({origins, appearance}) {
    if (!origins.includes(`${location.protocol}//${location.host}`)) {
        // The host keeps foreign documents out of this page, but is not asked about one such as about:blank.
        // Without `qt` nothing can be sent or received.
        Object.defineProperty(window, 'qt', {value: undefined, writable: false, configurable: false});
        return;
    }

    const MAX_HELD_CALLS = 500;
    // Ids differ between documents, so that a late answer to the previous one settles nothing here.
    let nextId = crypto.getRandomValues(new Uint32Array(1))[0];
    const resolvers = new Map();
    let heldCalls = [];
    let scriptReady = false;
    const send = connectToHost(qt.webChannelTransport, onMessage);

    const plotbay = {
        ...appearance,
        call(method, call = {}) {
            return new Promise(resolve => {
                const id = nextId++;
                send(JSON.stringify({id, method, call: JSON.stringify(call)}));
                resolvers.set(id, resolve);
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

    function onMessage(text) {
        const message = JSON.parse(text);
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
    }

    window.addEventListener('DOMContentLoaded', releaseHeldCalls);
    window.addEventListener('load', releaseHeldCalls);

    if (!showAppearance())
        new MutationObserver((_, observer) => showAppearance() && observer.disconnect())
            .observe(document, {childList: true});
}
