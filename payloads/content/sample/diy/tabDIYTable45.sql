CREATE TABLE tabDIYTable45 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F386 varchar(30) NULL,
	F387 nvarchar(100) NULL,
	F388 nvarchar(100) NULL,
	F389 nvarchar(20) NULL,
	F390 float NULL,
	F391 float NULL,
	F392 float NULL,
	F393 float NULL,
	F394 float NULL,
	F395 float NULL
)

Create CLUSTERED Index tabDIYTable45_ID on tabDIYTable45(ID,iOrd)
