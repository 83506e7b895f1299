import type { Home } from "./home";
import { Program } from "./program";
import { StandIn } from "./standIn";
import { waitFor } from "./wait";

/** A WebKitWebDriver of our own, which starts the program under test and shares its standard streams with it. */
export class WebDriver extends Program {
  private address = "";

  static async start(home: Home): Promise<WebDriver> {
    const port = await freePort();
    const driver = new WebDriver(home, "WebKitWebDriver", [`--port=${port}`]);
    driver.address = `http://127.0.0.1:${port}`;
    await waitFor("the driver", () => driver.send("GET", "/status"));
    return driver;
  }

  /** Starts the program. Every later path is one of its session. */
  async startSession(binary: string, args: string[]): Promise<void> {
    const alwaysMatch = { "webkitgtk:browserOptions": { binary, args }, timeouts: { script: 60_000 } };
    const { sessionId } = await this.send<{ sessionId: string }>("POST", "/session", { capabilities: { alwaysMatch } });
    this.address += `/session/${sessionId}`;
  }

  async send<Value>(method: "GET" | "POST", path: string, body?: object): Promise<Value> {
    const response = await fetch(this.address + path, { method, body: body && JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`${path}: ${value.error}: ${value.message}`);
    return value;
  }
}

export async function freePort(): Promise<number> {
  const server = await StandIn.start();
  const { port } = server;
  await server.close();
  return port;
}
