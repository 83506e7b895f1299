import { api } from "../bridge/api";

// What was stored may come from another version or be damaged, so it is `unknown` until the reader has checked it.

export function parseJson(text: string | null): unknown {
  try {
    return JSON.parse(text ?? "null");
  } catch {
    return null;
  }
}

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const asRecord = (value: unknown) => (isRecord(value) ? value : {});

export const asList = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

export const readLocal = (key: string) => parseJson(localStorage.getItem(key));

export const writeLocal = (key: string, value: unknown) => localStorage.setItem(key, JSON.stringify(value));

export const readJsonBlob = async (owner: string, kind: string) => parseJson(await api.getBlob(owner, kind));

export const writeJsonBlob = (owner: string, kind: string, value: unknown) =>
  api.setBlob(owner, kind, JSON.stringify(value));
