import { errorMessage } from "../../bridge/errors";
import type { Episode } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { currentSettings } from "../../state/appStore";
import type { ProviderEntry } from "../../state/providers";
import { chatPreconditions, episodeRequest } from "../episodeRequest";
import { modelLabel } from "../models/names";
import { type ChatMessage, conversationOf, setMessages, setStreaming } from "./conversationStore";

const running = new Map<string, AbortController>();

/** Resolves, as soon as the question is on its way, with whether it was taken. Rejects with a failed precondition. */
export async function ask(episode: Episode, question: string): Promise<boolean> {
  const content = question.trim();
  return content !== "" && send(episode, (messages) => [...messages, { role: "user", content }]);
}

export const answerAgain = (episode: Episode) => send(episode, (messages) => messages.slice(0, -1));

export const stopAnswer = (episodeId: string) => running.get(episodeId)?.abort();

async function send(episode: Episode, historyFrom: (messages: ChatMessage[]) => ChatMessage[]) {
  const isBusy = () => !conversationOf(episode.id).loaded || running.has(episode.id);
  // While an answer runs a question is turned away, not told what is missing; and again after the wait.
  if (isBusy()) return false;
  const provider = await chatPreconditions(episode);
  if (isBusy()) return false;
  const { messages } = conversationOf(episode.id);
  receiveAnswer(episode, provider, historyFrom(messages));
  return true;
}

/** A failure or a stop stays in the conversation too, after whatever had arrived. */
async function receiveAnswer(episode: Episode, provider: ProviderEntry, history: ChatMessage[]) {
  const { id } = episode;
  const { chatPrompt, chatPromptOn } = currentSettings();
  const stopper = new AbortController();
  running.set(id, stopper);
  setMessages(id, history);
  setStreaming(id, "");

  const content = await episodeRequest({
    episode,
    provider,
    history,
    instruction: chatPromptOn ? chatPrompt : "",
    onDelta: (text) => setStreaming(id, text),
    signal: stopper.signal,
  }).catch((error) => {
    const ending = stopper.signal.aborted
      ? translate("（已停止）")
      : translate("出错了：{error}", { error: errorMessage(error) });
    const received = conversationOf(id).streaming;
    return received?.trim() ? `${received}\n\n${ending}` : ending;
  });

  running.delete(id);
  setMessages(id, [...history, { role: "assistant", content, model: modelLabel(provider) }]);
  setStreaming(id, null);
}
