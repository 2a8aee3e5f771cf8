CREATE TABLE tabDIYTable111 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F747 int NULL,
	F748 datetime NULL,
	F749 float NULL,
	F750 float NULL
)

Create CLUSTERED Index tabDIYTable111_ID on tabDIYTable111(ID,iOrd)
