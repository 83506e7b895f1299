import { translateMessage } from "../i18n/messages";

/** What a rejection says, untranslated: the form to compare. */
export function errorText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Object && "message" in error && typeof error.message === "string") return error.message;
  return JSON.stringify(error) ?? String(error);
}

/** What a rejection says, in the interface language: the form to show. */
export const errorMessage = (error: unknown) => translateMessage(errorText(error));

export const isBotCheck = (text: string) => text.includes("YouTube 要求验证「不是机器人」。选一个");

export const needsBrowserAccess = (text: string) => text.includes("需要你允许 Vorlane 读取");

/** For the untranslated text: every failure of a stopped job says "取消". */
export const isCancellation = (text: string) => text.includes("取消");

/** For `.catch(ignore)`, where a failure changes nothing for the user. */
export function ignore(): undefined {}
