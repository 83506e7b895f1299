// Runs in the top frame before any script of the page. The program calls it with the values of this run.
({ key, origin, fileAddressPrefix }) => {
  if (location.origin !== origin) return;

  // Every frame can reach the message handler, so a call proves itself with the key, which only this closure holds.
  const handler = window.webkit.messageHandlers.vorlane;
  const post = handler.postMessage.bind(handler);
  const { parse, stringify } = JSON;
  const windowLabel = "main";

  // A text that was cut inside an emoji has no UTF-8 form, and would make the whole call malformed.
  const wellFormed = (_, value) => (typeof value === "string" ? value.toWellFormed() : value);

  const invoke = (name, args = {}) =>
    post(`${key}${stringify({ name, args }, wellFormed)}`).then(parse, (failure) => Promise.reject(failure.message));

  const listeners = new Map();
  let lastListener = 0;

  async function listen(event, handle) {
    const id = ++lastListener;
    listeners.set(id, handle);
    const eventId = await invoke("plugin:event|listen", {
      event,
      target: { kind: "Any" },
      handler: id,
    });
    return () => {
      if (listeners.delete(id)) invoke("plugin:event|unlisten", { event, eventId });
    };
  }

  function deliver(batch) {
    for (const [id, payload] of parse(batch)) {
      try {
        listeners.get(id)?.(payload);
      } catch (failure) {
        reportError(failure);
      }
    }
  }

  const fileAddress = (path) => fileAddressPrefix + encodeURIComponent(path);

  Object.defineProperty(window, "__VORLANE__", {
    value: Object.freeze({ invoke, listen, deliver, fileAddress, windowLabel }),
  });

  // Links that would open another window go to the system's browser, mail or phone application.
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.altKey || event.metaKey) return;
    const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!link || !["http:", "https:", "mailto:", "tel:"].includes(link.protocol)) return;
    const target = link.target || document.querySelector("base")?.target;
    if (target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    event.preventDefault();
    invoke("plugin:opener|open_url", { url: link.href });
  });

  window.addEventListener("mousedown", (event) => {
    if (event.button !== 0 || event.detail !== 1 || !event.target.hasAttribute?.("data-drag-region")) return;
    event.preventDefault();
    invoke("plugin:window|start_dragging", { label: windowLabel });
  });
};
