import { beforeEach } from "vitest";
import { setLanguage } from "../i18n/language";

type Arguments = Record<string, unknown>;
type Listener = (payload: never) => void;

/** Stands in for the window in unit tests: records the calls, answers as told (else null) and sends events. */
class FakeShell {
  readonly windowLabel = "main";
  private calls: { command: string; args: Arguments }[] = [];
  private answers = new Map<string, (args: Arguments) => unknown>();
  private listeners = new Set<{ event: string; handler: Listener }>();

  answer(command: string, answer: (args: Arguments) => unknown) {
    this.answers.set(command, answer);
  }

  callsOf(command: string) {
    return this.calls.filter((call) => call.command === command).map((call) => call.args);
  }

  emit(event: string, payload: unknown) {
    for (const listener of this.listeners) if (listener.event === event) listener.handler(payload as never);
  }

  async invoke<Answer>(command: string, args: object = {}) {
    const sent: Arguments = JSON.parse(JSON.stringify(args));
    this.calls.push({ command, args: sent });
    return (this.answers.get(command)?.(sent) ?? null) as Answer;
  }

  async listen(event: string, handler: Listener) {
    const listener = { event, handler };
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  fileAddress(path: string) {
    return `file://${path}`;
  }

  reset() {
    this.calls = [];
    this.answers.clear();
    this.listeners.clear();
  }
}

/** Gives every test of the calling file a fresh window and the Chinese interface. */
export function installFakeShell() {
  const shell = new FakeShell();
  beforeEach(() => {
    shell.reset();
    window.__VORLANE__ = shell;
    setLanguage("zh-CN");
  });
  return shell;
}
