import { once } from "node:events";
import { createServer, type IncomingHttpHeaders, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { buffer } from "node:stream/consumers";

export interface Received {
  method: string;
  url: URL;
  headers: IncomingHttpHeaders;
  body: Buffer;
}

export type Handler = (request: Received, response: ServerResponse) => unknown;

/**
 * Plays outside services on loopback. A route is a path, or a host and a path such as "example.com/feed".
 * Given as `--outside`, it also gets what the page itself loads over plain http.
 */
export class StandIn {
  readonly requests: Received[] = [];
  private readonly routes = new Map<string, Handler>();
  private readonly server = createServer(async (incoming, response) => {
    const url = new URL(incoming.url ?? "/", `http://${incoming.headers.host}`);
    const body = await buffer(incoming).catch(() => Buffer.alloc(0));
    const request = { method: incoming.method ?? "GET", url, headers: incoming.headers, body };
    this.requests.push(request);
    const handler = this.routes.get(url.host + url.pathname) ?? this.routes.get(url.pathname);
    if (handler) handler(request, response);
    else response.writeHead(404).end();
  });

  static async start(): Promise<StandIn> {
    const standIn = new StandIn();
    await once(standIn.server.listen(0, "127.0.0.1"), "listening");
    return standIn;
  }

  get port(): number {
    return (this.server.address() as AddressInfo).port;
  }

  address(path = ""): string {
    return `http://127.0.0.1:${this.port}${path}`;
  }

  on(route: string, handler: Handler): void {
    this.routes.set(route, handler);
  }

  /**
   * A fixed answer. It honours ranges, without which audio cannot seek. The first `cuts` answers that promise more than
   * a tenth of the content close their connection cleanly after that tenth, as a weak network does.
   */
  serve(route: string, content: string | Buffer, type = "application/octet-stream", { cuts = 0 } = {}): void {
    const bytes = Buffer.isBuffer(content) ? content : Buffer.from(content);
    const cutAfter = bytes.length / 10;
    let cutsLeft = cuts;
    this.on(route, ({ headers }, response) => {
      const range = /^bytes=(\d+)-(\d*)$/.exec(headers.range ?? "");
      const first = Number(range?.[1] ?? 0);
      const part = bytes.subarray(first, range?.[2] ? Number(range[2]) + 1 : undefined);
      if (range) response.setHeader("Content-Range", `bytes ${first}-${first + part.length - 1}/${bytes.length}`);
      response.writeHead(range ? 206 : 200, {
        "Content-Type": type,
        "Content-Length": part.length,
        "Accept-Ranges": "bytes",
      });
      if (cutsLeft > 0 && part.length > cutAfter) {
        cutsLeft--;
        response.write(part.subarray(0, cutAfter), () => response.destroy());
      } else {
        response.end(part);
      }
    });
  }

  async close(): Promise<void> {
    this.server.close().closeAllConnections();
    await once(this.server, "close");
  }
}
