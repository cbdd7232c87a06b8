// Tells Tolm the address of the active tab of the focused browser window, through Tolm's
// native-messaging host (tolm-browser-host), whenever it may have changed: a tab is activated, the
// active tab navigates, or a browser window gets the focus. Nothing else is read or sent.
"use strict";

const api = globalThis.browser ?? globalThis.chrome;
const HOST = "tolm.browser_tabs";
// The host refuses longer addresses; an address it would refuse is reported as "none".
const MAX_URL_LENGTH = 8192;

let port = null;
let lastSent = null;

function connect() {
  if (port) {
    return port;
  }
  try {
    port = api.runtime.connectNative(HOST);
  } catch (error) {
    port = null;
    return null;
  }
  lastSent = null;
  // The host ends when the browser closes the connection and when Tolm is not running; the next change
  // starts a new one.
  port.onDisconnect.addListener(() => {
    void api.runtime.lastError;
    port = null;
  });
  return port;
}

function reportable(url) {
  if (typeof url !== "string" || url.length > MAX_URL_LENGTH || /[\u0000-\u001f\u007f]/.test(url)) {
    return "";
  }
  return url;
}

async function report() {
  let tabs;
  try {
    tabs = await api.tabs.query({ active: true, lastFocusedWindow: true });
  } catch (error) {
    return;
  }
  if (!tabs || tabs.length === 0) {
    return;
  }
  const url = reportable(tabs[0].url);
  const connection = connect();
  if (!connection || url === lastSent) {
    return;
  }
  try {
    connection.postMessage({ url });
    lastSent = url;
  } catch (error) {
    port = null;
  }
}

api.tabs.onActivated.addListener(() => report());
api.tabs.onUpdated.addListener((tabId, changeInfo, tab) => {
  if (tab.active && (changeInfo.url !== undefined || changeInfo.status === "complete")) {
    report();
  }
});
api.windows.onFocusChanged.addListener((windowId) => {
  if (windowId !== api.windows.WINDOW_ID_NONE) {
    report();
  }
});
api.runtime.onStartup.addListener(() => report());
api.runtime.onInstalled.addListener(() => report());
report();
