CREATE TABLE tabDIYTable87 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F622 nvarchar(50) NULL,
	F623 float NULL,
	F624 float NULL,
	F625 float NULL,
	F626 float NULL
)

Create CLUSTERED Index tabDIYTable87_ID on tabDIYTable87(ID,iOrd)
