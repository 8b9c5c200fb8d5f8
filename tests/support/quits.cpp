// A Windows program that ends at once: what tests start where any program
// will do (elsewhere they copy true).
int main()
{
    return 0;
}
