/** What the window's start-up script, src/shell/bridge.js, gives the top frame. */
export interface Shell {
  /** Resolves with the command's answer, or rejects with its error as plain text. */
  invoke<Answer>(name: string, args?: object): Promise<Answer>;
  /** Resolves, once the window knows of the listener, with the function that removes it. */
  listen<Payload>(event: string, handler: (payload: Payload) => void): Promise<() => void>;
  /** An address that the audio element can play, for a file directly inside the downloads folder. */
  fileAddress(path: string): string;
  readonly windowLabel: string;
}

declare global {
  interface Window {
    __VORLANE__: Shell;
  }
}

export const shell = (): Shell => window.__VORLANE__;
