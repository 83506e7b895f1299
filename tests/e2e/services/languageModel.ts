import type { Message } from "../../../pages/src/bridge/records";
import type { StandIn } from "../support/standIn";

export interface Prompt {
  model: string;
  key: string;
  system: string;
  messages: Message[];
}

/** A whole text, or its pieces: a generator that awaits something holds the stream open meanwhile. */
export type Reply = string | Iterable<string> | AsyncIterable<string>;

/** Plays DeepSeek, the provider of a fresh installation, which then lacks only a key. Any key is accepted. */
export class LanguageModel {
  readonly prompts: Prompt[] = [];

  constructor(
    outside: StandIn,
    public reply: (prompt: Prompt) => Reply = () => "pong",
  ) {
    outside.serve(
      "api.deepseek.com/v1/models",
      JSON.stringify({ data: [{ id: "deepseek-flash" }, { id: "deepseek-next" }] }),
      "application/json",
    );
    outside.on("api.deepseek.com/v1/chat/completions", async ({ headers, body }, response) => {
      const {
        model,
        messages: [system, ...messages],
      } = JSON.parse(body.toString());
      const key = headers.authorization?.replace("Bearer ", "") ?? "";
      const prompt = { model, key, system: system.content, messages };
      this.prompts.push(prompt);

      const reply = this.reply(prompt);
      response.writeHead(200, { "Content-Type": "text/event-stream" });
      for await (const content of typeof reply === "string" ? [reply] : reply) {
        if (response.destroyed) return;
        response.write(`data: ${JSON.stringify({ choices: [{ delta: { content } }] })}\n\n`);
      }
      response.end("data: [DONE]\n\n");
    });
  }
}
