import { useCallback, useEffect, useState } from "react";
import { errorMessage, ignore } from "../bridge/errors";

type Ask<Answer> = () => Promise<Answer>;

/**
 * The answer to a question for the program: undefined until it arrives, and after a failure.
 * A new `ask` (keep it stable with `useCallback`) asks again; an answer to an earlier one is never shown.
 */
export function useAnswer<Answer>(ask: Ask<Answer>): Answer | undefined {
  const answered = useAnswered(ask);
  return answered?.ask === ask ? answered.answer : undefined;
}

/** Like `useAnswer`, but the earlier answer stays until the new one is there, so that a list reloads without a flicker. */
export const useLatestAnswer = <Answer>(ask: Ask<Answer>) => useAnswered(ask)?.answer;

function useAnswered<Answer>(ask: Ask<Answer>) {
  const [answered, setAnswered] = useState<{ ask: Ask<Answer>; answer: Answer }>();
  useEffect(() => {
    let wanted = true;
    ask().then((answer) => wanted && setAnswered({ ask, answer }), ignore);
    return () => {
      wanted = false;
    };
  }, [ask]);
  return answered;
}

export interface Load<Answer> {
  /** The latest answer: undefined while the first is awaited, and after a failure. */
  answer?: Answer;
  /** What went wrong, in the interface language. */
  failure?: string;
  retry: () => void;
}

/** Like `useLatestAnswer`, but a failure ends the wait, so that what stands in for the answer stops pulsing. */
export function useLoad<Answer>(ask: Ask<Answer>): Load<Answer> {
  const [attempt, setAttempt] = useState(0);
  const [outcome, setOutcome] = useState<Omit<Load<Answer>, "retry">>({});
  // biome-ignore lint/correctness/useExhaustiveDependencies: another attempt asks again
  useEffect(() => {
    let wanted = true;
    ask().then(
      (answer) => wanted && setOutcome({ answer }),
      (error) => wanted && setOutcome({ failure: errorMessage(error) }),
    );
    return () => {
      wanted = false;
    };
  }, [ask, attempt]);
  const retry = useCallback(() => {
    setOutcome({});
    setAttempt((count) => count + 1);
  }, []);
  return { ...outcome, retry };
}
