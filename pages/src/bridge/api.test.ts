import { expect, test } from "vitest";
import commandsSource from "../../../src/app/commands.cpp?raw";
import permissionsSource from "../../../src/manifest/permissions.cpp?raw";
import { api } from "./api";
import type { ChatRequest } from "./records";
import type { Shell } from "./shell";

const quotedIn = (source: string) => [...source.matchAll(/"([^"]+)"/g)].map(([, text]) => text);

/** The program's own commands, each with its argument keys. */
const table = new Map(
  [...commandsSource.matchAll(/commands\.a?sync\("(\w+)"([^;]*);/g)].map(([, name = "", rest = ""]) => [
    name,
    quotedIn(rest).sort(),
  ]),
);

/** What each method of the wrapper sends. */
function wrapped() {
  const sent = new Map<string, string[]>();
  // An empty list is an answer that each method takes.
  window.__VORLANE__ = {
    invoke: async (name, args = {}) => {
      sent.set(name, Object.keys(args).sort());
      return [];
    },
  } as Shell;
  // Only `llmChat` passes its parameter on as the arguments; the others name their keys whatever they are given.
  const request: Record<keyof ChatRequest, null> = {
    requestId: null,
    provider: null,
    system: null,
    messages: null,
    maxTokens: null,
    jsonMode: null,
  };
  for (const method of Object.values(api)) Reflect.apply(method, api, [request]);
  return sent;
}

test("the wrapper names exactly the commands that the page is permitted to call", () => {
  const [, permitted = ""] = /own_commands\[\] = \{([^}]*)\}/.exec(permissionsSource) ?? [];
  expect([...wrapped().keys()].sort()).toEqual(quotedIn(permitted).sort());
});

test("the wrapper and the program's table have the same commands, with the same argument keys", () => {
  expect(wrapped()).toEqual(table);
});
