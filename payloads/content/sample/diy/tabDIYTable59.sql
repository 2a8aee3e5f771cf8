CREATE TABLE tabDIYTable59 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F471 varchar(30) NULL,
	F472 nvarchar(100) NULL,
	F473 nvarchar(100) NULL,
	F474 nvarchar(20) NULL,
	F475 float NULL
)

Create CLUSTERED Index tabDIYTable59_ID on tabDIYTable59(ID,iOrd)
