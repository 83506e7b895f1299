import { createStore, useStore } from "zustand";
import { ignore } from "../../bridge/errors";
import type { Message } from "../../bridge/records";
import { asList, asRecord, readJsonBlob, writeJsonBlob } from "../../state/storage";
import { notifyError } from "../../state/toast";

export interface ChatMessage extends Message {
  /** The label of the model that answered. */
  model?: string;
}

export interface ArchivedConversation {
  id: string;
  at: number;
  messages: ChatMessage[];
}

interface Conversation {
  messages: ChatMessage[];
  /** Newest first. */
  archive: ArchivedConversation[];
  /** The answer so far; null unless one is being received. */
  streaming: string | null;
  loaded: boolean;
}

const unread: Conversation = { messages: [], archive: [], streaming: null, loaded: false };
const mostArchived = 30;

/** By episode id. It outlives the panel, so that an answer goes on while the user looks elsewhere. */
const conversationStore = createStore<Record<string, Conversation>>(() => ({}));

export const conversationOf = (episodeId: string) => conversationStore.getState()[episodeId] ?? unread;

export const useConversation = <Selection>(episodeId: string, select: (conversation: Conversation) => Selection) =>
  useStore(conversationStore, (all) => select(all[episodeId] ?? unread));

function update(episodeId: string, change: Partial<Conversation>) {
  conversationStore.setState({ [episodeId]: { ...conversationOf(episodeId), ...change } });
}

export const setStreaming = (episodeId: string, streaming: string | null) => update(episodeId, { streaming });

export function setMessages(episodeId: string, messages: ChatMessage[]) {
  update(episodeId, { messages });
  writeJsonBlob(episodeId, "chat", messages).catch(notifyError);
}

function setArchive(episodeId: string, entries: ArchivedConversation[]) {
  const archive = entries.slice(0, mostArchived);
  update(episodeId, { archive });
  writeJsonBlob(episodeId, "chat-archive", archive).catch(notifyError);
}

function asMessages(stored: unknown): ChatMessage[] {
  return asList(stored)
    .map(asRecord)
    .flatMap(({ role, content, model }) =>
      (role === "user" || role === "assistant") && typeof content === "string"
        ? { role, content, model: typeof model === "string" ? model : undefined }
        : [],
    );
}

export async function loadConversation(episodeId: string) {
  if (conversationOf(episodeId).loaded) return;
  const [chat, archived] = await Promise.all(
    ["chat", "chat-archive"].map((kind) => readJsonBlob(episodeId, kind).catch(ignore)),
  );
  if (conversationOf(episodeId).loaded) return;
  const archive = asList(archived)
    .map(asRecord)
    .map(({ id, at, messages }) => ({ id: String(id), at: Number(at) || 0, messages: asMessages(messages) }));
  update(episodeId, { messages: asMessages(chat), archive, loaded: true });
}

/** Deletes a question together with its answer, given the index of either. */
export function deleteExchange(episodeId: string, index: number) {
  const { messages } = conversationOf(episodeId);
  const isExchange = (first: number) => messages[first]?.role === "user" && messages[first + 1]?.role === "assistant";
  const start = isExchange(index - 1) ? index - 1 : index;
  setMessages(episodeId, messages.toSpliced(start, isExchange(start) ? 2 : 1));
}

/** Puts the conversation into the archive, and carries on with one from there or else with a new one. */
export function switchConversation(episodeId: string, restored?: ArchivedConversation) {
  const { messages, archive } = conversationOf(episodeId);
  const at = Date.now();
  const left = messages.length > 0 ? [{ id: String(at), at, messages }] : [];
  setArchive(episodeId, [...left, ...archive.filter((entry) => entry !== restored)]);
  setMessages(episodeId, restored?.messages ?? []);
}

export function deleteArchived(episodeId: string, deleted: ArchivedConversation) {
  setArchive(
    episodeId,
    conversationOf(episodeId).archive.filter((entry) => entry !== deleted),
  );
}
