// Runs in a script world of its own, after qwebchannel.js. The web channel exists only there, out of the reach of
// any page; this script connects it to bridge.js, through DOM events, if the document is of a trusted origin.
function start({origins}) {
    if (!origins.includes(`${location.protocol}//${location.host}`))
        return;

    const documentId = crypto.getRandomValues(new Uint32Array(2)).join('-');
    const earlyRequests = [];
    let host = null;

    function send(request) {
        if (host)
            host.request = request;
        else
            earlyRequests.push(request);
    }

    window.addEventListener('plotbay-request', ({detail}) => send(detail));
    new QWebChannel(qt.webChannelTransport, channel => {
        // A host that hears "idle" looks for changed properties every 50 ms from then on, and ours never change.
        const exec = channel.exec;
        channel.exec = (message, callback) => message.type === QWebChannelMessageTypes.idle || exec(message, callback);

        host = channel.objects.host;
        host.message.connect(detail => window.dispatchEvent(new CustomEvent('plotbay-message', {detail})));
        host.attach(documentId);
        earlyRequests.splice(0).forEach(send);
        window.addEventListener('pagehide', () => host.detach(documentId));
    });
}
