import { useEffect, useState } from "react";
import { ignore } from "../bridge/errors";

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
